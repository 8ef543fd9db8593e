/*
 * Brings the game from its first screen to the main menu, or straight to a level named on the
 * command line. Creating the controller builds the settings, shows the logo, starts ads and
 * analytics and sets a timer; when the timer fires, the textures are loaded and the screen
 * changes.
 */
#include "startup/Loading.hpp"

#include <set>

#include "core/RoomDimensions.hpp"
#include "monetisation/Ads.hpp"
#include "monetisation/Analytics.hpp"
#include "startup/Install.hpp"
#include "startup/Settings.hpp"

namespace tessera {

void LoadingController::onCreate() {
    Game& gm = game();
    rt().setDrawStraightToDisplay(true);
    // Has to come before the rest, since the random seed setting, the display size and the timer's
    // delay are read from the globals it fills.
    InitGlobals(gm);
    if (g().RandomSeed == 1) {
        rt().random().randomize();
    }
    CreateLoadingRoom(gm);
    Ads_Create(gm);
    Analytics_Create(gm);
    setTimerSeconds(kPreload, g().TimeToStartTexturesPreloading);
}

void LoadingController::onTimer(int n) {
    if (n != kPreload) {
        return;
    }
    Game& gm = game();
    rt().log().write("Start textures preloading");
    PreloadTextures(gm);
    if (gm.config.startLevel) {
        // --level: straight to the game screen; leaving it goes to that world's levels.
        g().currentWorldId = gm.config.startLevel->first;
        // InitGlobals sets both ids to -1, so the start level can't be stored before it has run.
        g().currentLevelId = gm.config.startLevel->second;
        rt().log().write("Go to level " + std::to_string(g().currentWorldId) + ":" +
                         std::to_string(g().currentLevelId));
        rt().gotoScreen(kGameScreen);
        return;
    }
    rt().log().write("Go to main menu");
    // The main menu is next because InstallGame adds it right after the loading screen.
    rt().gotoNextScreen();
}

void CreateLoadingRoom(Game& game) {
    ComputeRoomDimensions(game, game.g.DisplayWidth, game.g.DisplayHeight);
    // The view is read after its size has been computed, or the logo would be centred for the old
    // size.
    const View& v = game.rt.view(0);
    game.rt.create<LoadingRoomLogo>(v.width() / 2, v.height() / 2);
}

void PreloadTextures(Game& game) {
    Runtime& rt = game.rt;
    // Sprites handled by the first pass, so that the second does not load them again.
    std::set<SpriteId> done;
    for (int number = 0; number < 10000; ++number) {
        const EntityTypeInfo* type = rt.typeInfo(number);
        if (type == nullptr || type->sprite == kNoSprite) {
            continue;
        }
        const SpriteInfo* info = rt.assets().sprite(type->sprite);
        for (int f = 0; info != nullptr && f < info->frameCount; ++f) {
            rt.preloadSprite(type->sprite, f);
        }
        done.insert(type->sprite);
    }
    // Overlays, marks and layers that entities draw by hand are loaded too.
    for (SpriteId s = 0; s < rt.assets().spriteCount(); ++s) {
        if (done.count(s) == 0) {
            for (int f = 0; f < rt.assets().sprite(s)->frameCount; ++f) {
                rt.preloadSprite(s, f);
            }
        }
    }
}

}  // namespace tessera
