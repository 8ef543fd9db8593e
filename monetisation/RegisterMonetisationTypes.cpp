/*
 * Makes the ad helpers and the rate-app panel with its two buttons known to the runtime, the
 * helpers without a sprite, the panel and buttons with theirs from the art table.
 */
#include "monetisation/RegisterMonetisationTypes.hpp"
#include "monetisation/BannerAdsHelper.hpp"
#include "monetisation/InterstitialAdsHelper.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"

namespace tessera {

void RegisterMonetisationTypes(Game& game) {
    game.rt.registerType<BannerAdsHelper>();
    game.rt.registerType<InterstitialAdsHelper>();
    game.rt.registerType<RateAppPanel>(game.art.rateAppPanel);
    game.rt.registerType<ButtonRateNow>(game.art.rateNowButton);
    game.rt.registerType<ButtonMaybeLater>(game.art.maybeLaterButton);
}

}  // namespace tessera
