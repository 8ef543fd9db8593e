#include "monetisation/BannerAdsHelper.hpp"

#include <cmath>

#include "monetisation/AdPlatform.hpp"
#include "runtime/FieldWriter.hpp"
#include "runtime/IniStorage.hpp"

namespace tessera {

void BannerAdsHelper::onCreate() {
    bannerAdsAnimation = -1;
    bannerAdsPosY_BeforeAnimation = y;
    bannerAdsTargetPosY = -1;
}

// A banner at the bottom edge comes into view upwards; one at the top edge rests above the
// screen and comes into view downwards, so there the two directions are mirrored.
int BannerAdsHelper::slideSign() const {
    int intoView = g().BannerAdsLocation == 0 ? 1 : -1;
    return bannerAdsAnimation == 0 ? intoView : -intoView;
}

void BannerAdsHelper::onUserEvent(int n) {
    if (n != kStartAnimation || bannerAdsAnimation == -1) {
        return;
    }
    double h = BannerHeight(game());
    bannerAdsTargetPosY = bannerAdsPosY_BeforeAnimation + slideSign() * h;
    rt().log().write("Start ad animation. adsStartPosY = " +
                     IniStorage::FormatNumber(bannerAdsPosY_BeforeAnimation) +
                     ", adsTargetPosY = " + IniStorage::FormatNumber(bannerAdsTargetPosY));
}

void BannerAdsHelper::onStep() {
    if (bannerAdsAnimation == -1) {
        return;
    }
    y += slideSign() * g().BannerAdsMovementAnimationSpeed;
    MoveBanner(game(), x, y);
    double h = BannerHeight(game());
    if (std::fabs(y - bannerAdsPosY_BeforeAnimation) >= h) {
        y = bannerAdsTargetPosY;
        bannerAdsPosY_BeforeAnimation = y;
        MoveBanner(game(), x, y);
        bannerAdsAnimation = -1;
        bannerAdsTargetPosY = -1;
    }
}

void BannerAdsHelper::describe(FieldWriter& w) const {
    w.field("bannerAdsAnimation", bannerAdsAnimation);
    w.field("bannerAdsPosY_BeforeAnimation", bannerAdsPosY_BeforeAnimation);
    w.field("bannerAdsTargetPosY", bannerAdsTargetPosY);
}

}  // namespace tessera
