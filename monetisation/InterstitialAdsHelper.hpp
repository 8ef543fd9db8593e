#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// Lives across screens from start-up on and listens to the mobile-ads service's reports: a
// failed interstitial load asks for another one.
class InterstitialAdsHelper : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::InterstitialAdsHelper;
    static constexpr const char* kTypeName = "InterstitialAdsHelper";

  protected:
    void onCreate() override;
    void onServiceMessage(const ServiceMessage& message) override;
};

}  // namespace tessera
