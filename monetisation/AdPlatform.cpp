/*
 * Hides from the other ad code which of two banner kinds the platform uses. The banner functions
 * fetch the service through AdServiceOf and then branch on Windows Phone, so callers can measure
 * and move a banner without a null check of their own.
 */
#include "monetisation/AdPlatform.hpp"

#include "core/Game.hpp"
#include "runtime/AdService.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

bool OnWindowsPhone(Game& game) {
    return game.rt.system().os == OsKind::WinPhone;
}

}  // namespace

AdService* AdServiceOf(Game& game) {
    if (game.ads == nullptr) {
        game.logOnce("Ads: this platform has no ad service");
    }
    return game.ads.get();
}

double BannerWidth(Game& game) {
    AdService* ads = AdServiceOf(game);
    if (ads == nullptr) {
        return 0;
    }
    return OnWindowsPhone(game) ? ads->builtInAdWidth() : ads->bannerWidth();
}

double BannerHeight(Game& game) {
    AdService* ads = AdServiceOf(game);
    if (ads == nullptr) {
        return 0;
    }
    return OnWindowsPhone(game) ? ads->builtInAdHeight() : ads->bannerHeight();
}

void MoveBanner(Game& game, double x, double y) {
    AdService* ads = AdServiceOf(game);
    if (ads == nullptr) {
        return;
    }
    if (OnWindowsPhone(game)) {
        ads->moveBuiltInAd(x, y);
    } else {
        ads->moveBanner(x, y);
    }
}

// This looks only at the setting and the system, so true does not promise a service; callers still
// test AdServiceOf for null.
bool InterstitialsAvailable(Game& game) {
    return game.g.AdsEnabled == 1 && !OnWindowsPhone(game);
}

}  // namespace tessera
