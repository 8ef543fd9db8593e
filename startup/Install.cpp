/*
 * Registers the entity types of each subsystem with the runtime, then five screens that share one
 * width, frame rate and background. A screen holds a function that creates its controller entity.
 */
#include "startup/Install.hpp"

#include "core/Game.hpp"
#include "menus/MenuTypes.hpp"
#include "monetisation/RegisterMonetisationTypes.hpp"
#include "puzzle/PuzzleTypes.hpp"
#include "runtime/Runtime.hpp"
#include "save/RegisterSaveTypes.hpp"
#include "startup/Loading.hpp"

namespace tessera {

namespace {

// The returned definition keeps a pointer to the game, so the game must outlive it. The runtime
// passed to the callback is ignored, because the create functions take the game.
ScreenDef Screen(Game& game, const char* name, Color background, void (*create)(Game&)) {
    Game* g = &game;
    return ScreenDef{name, kScreenDesignWidth, 60, background,
                     [g, create](Runtime&) { create(*g); }};
}

void CreateLoadingController(Game& game) {
    game.rt.create<LoadingController>(0, 0);
}

}  // namespace

void RegisterStartupTypes(Game& game) {
    game.rt.registerType<LoadingController>();
    // The sprite is read from the game's art now, so the art must be filled in before this call.
    game.rt.registerType<LoadingRoomLogo>(game.art.loadingLogo);
}

void InstallGame(Game& game) {
    RegisterStartupTypes(game);
    RegisterSaveTypes(game);
    RegisterPuzzleTypes(game);
    RegisterMenuTypes(game);
    RegisterMonetisationTypes(game);
    // Every screen is 480 view pixels wide and runs at 60 frames per second. The menus'
    // background is the game's menu colour; the game screen takes its world's colour.
    Color menu = game.g.NonGameRoomBackgroundColor;
    // The colour was copied above; changing the setting later does not alter these screens.
    game.rt.addScreen(Screen(game, kLoadingScreen, menu, CreateLoadingController));
    game.rt.addScreen(Screen(game, kMainMenuScreen, menu, CreateMainMenuController));
    game.rt.addScreen(
        Screen(game, kWorldSelectionScreen, menu, CreateWorldSelectionRoomController));
    game.rt.addScreen(
        Screen(game, kLevelSelectionScreen, menu, CreateLevelSelectionRoomController));
    game.rt.addScreen(Screen(game, kGameScreen, menu, CreateLevelController));
}

}  // namespace tessera
