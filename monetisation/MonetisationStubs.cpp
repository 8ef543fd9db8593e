// Stand-ins until the ad, rate-app and analytics services arrive: the gates answer 0 and the
// operations do nothing.
#include "monetisation/Ads.hpp"
#include "monetisation/Analytics.hpp"
#include "monetisation/RateApp.hpp"
#include "startup/Install.hpp"

namespace tessera {

void Ads_Create(Game&) {}
void BannerAds_ResetPos(Game&) {}
void BannerAds_Animate(Game&, int) {}
int PermissionToShowInterstitialAd(Game&) {
    return 0;
}
void InterstitialAd_Show(Game&) {}
void InterstitialAd_Load(Game&) {}
int PermissionToShowRateAppPanel(Game&) {
    return 0;
}
void SetRateAppPanelVisibility(Game&, int) {}
void OnRateNowButtonClicked(Game&) {}
void Analytics_Create(Game&) {}
void Analytics_SendEvent(Game&, const std::string&, const std::string&) {}
void RegisterMonetisationTypes(Game&) {}

}  // namespace tessera
