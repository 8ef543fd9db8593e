#include "monetisation/BannerAdsHelper.hpp"
#include "monetisation/InterstitialAdsHelper.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

template <class T>
void Register(Game& game, SpriteId sprite = kNoSprite) {
    game.rt.registerType(T::kTypeNumber, T::kTypeName, sprite);
}

}  // namespace

void RegisterMonetisationTypes(Game& game) {
    Register<BannerAdsHelper>(game);
    Register<InterstitialAdsHelper>(game);
    Register<RateAppPanel>(game, game.art.rateAppPanel);
    Register<ButtonRateNow>(game, game.art.rateNowButton);
    Register<ButtonMaybeLater>(game, game.art.maybeLaterButton);
}

}  // namespace tessera
