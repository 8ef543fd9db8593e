#include "app/Services.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/Game.hpp"
#include "runtime/LocalAdService.hpp"
#include "runtime/LocalAnalyticsService.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

// TESSERA_ADS_FAIL=1 makes every interstitial load fail, as the setting AdsSimulateLoadFailures
// does, so that the retry path can be watched in any run.
bool LoadFailuresFromEnvironment() {
    const char* value = std::getenv("TESSERA_ADS_FAIL");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

bool HasPhoneServices(OsKind os) {
    return os == OsKind::Android || os == OsKind::Ios || os == OsKind::WinPhone;
}

void InstallAds(Game& game) {
    bool failFromEnvironment = LoadFailuresFromEnvironment();
    Globals* g = &game.g;
    LocalAdArt art{game.art.adBanner, game.art.interstitialCard};
    auto ads = std::make_shared<LocalAdService>(game.rt, art, [g, failFromEnvironment] {
        return failFromEnvironment || g->AdsSimulateLoadFailures == 1;
    });
    game.rt.addOverlay(ads);
    game.ads = ads;
}

void InstallAnalytics(Game& game) {
    game.analytics = std::make_shared<LocalAnalyticsService>(game.rt.journal(), game.rt.log(),
                                                             game.saveFile("analytics_events.log"));
}

}  // namespace

// The phone platforms' ad and analytics services run locally; the desktop and Tizen have none.
void InstallServices(Game& game, Backend&) {
    if (!HasPhoneServices(game.rt.system().os)) {
        return;
    }
    InstallAds(game);
    InstallAnalytics(game);
}

}  // namespace tessera
