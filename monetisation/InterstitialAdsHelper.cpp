/*
 * Answers a failed interstitial load with a new request and only logs a successful one.
 */
#include "monetisation/InterstitialAdsHelper.hpp"

#include "monetisation/Ads.hpp"
#include "runtime/AdService.hpp"
#include "runtime/ServiceMessage.hpp"

namespace tessera {

void InterstitialAdsHelper::onCreate() {
    // Being persistent keeps the helper through screen changes, so a report that arrives later
    // still finds it.
    persistent = true;
}

void InterstitialAdsHelper::onServiceMessage(const ServiceMessage& message) {
    if (message.text("type") != kInterstitialLoadMessage) {
        return;
    }
    if (message.number("loaded") != 0) {
        rt().log().write("Inerstitial ad loaded");
        return;
    }
    rt().log().write("Interstitial failed to load, loading another one");
    InterstitialAd_Load(game());
}

}  // namespace tessera
