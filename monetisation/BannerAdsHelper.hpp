#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// Slides the banner by one banner height; its position is the banner's (GUI pixels, top-left
// corner). User event 0 starts a slide in the direction `bannerAdsAnimation`: 0 brings the
// banner into view, 1 takes it out (up and down for a banner at the bottom edge, down and up for
// one at the top).
class BannerAdsHelper : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BannerAdsHelper;
    static constexpr const char* kTypeName = "BannerAdsHelper";

    enum UserEvents : int { kStartAnimation = 0 };

    int bannerAdsAnimation = -1;  // -1 idle, 0 sliding into view, 1 sliding out of view
    double bannerAdsPosY_BeforeAnimation = 0;
    double bannerAdsTargetPosY = -1;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onUserEvent(int n) override;

  private:
    // +1 when the current slide moves the banner down, -1 when it moves it up.
    int slideSign() const;
};

}  // namespace tessera
