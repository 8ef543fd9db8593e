/*
 * Ties the menus' entity classes to their sprites in the runtime and gives each menu screen a
 * function that opens it. Those functions create just a controller; for the main menu and level
 * selection, its creation then builds the rest of the screen.
 */
#include "menus/MenuTypes.hpp"
#include "menus/Background.hpp"
#include "menus/GridView.hpp"
#include "menus/LevelSelection.hpp"
#include "menus/MainMenu.hpp"
#include "menus/WorldSelection.hpp"
#include "ui/Fades.hpp"

namespace tessera {

void RegisterMenuTypes(Game& game) {
    const GameArt& art = game.art;
    RegisterFadeTypes(game);
    game.rt.registerType<ui_defaults>(art.gridArea);
    game.rt.registerType<ui_GridView>(art.gridArea);
    // The controllers are registered without a sprite.
    game.rt.registerType<MainMenuController>();
    game.rt.registerType<Title>(art.title);
    game.rt.registerType<ButtonPlay>(art.buttonPlay);
    game.rt.registerType<ButtonSound_OnOff>(art.buttonSound);
    game.rt.registerType<WorldSelectionRoomController>();
    game.rt.registerType<WorldPanel>(art.worldPanel);
    game.rt.registerType<WorldSelectionRoom_BackButton>(art.worldBackButton);
    game.rt.registerType<LevelSelectionRoomController>();
    game.rt.registerType<LevelPanel>(art.levelPanel);
    game.rt.registerType<LevelSelectionRoom_BackButton>(art.levelBackButton);
    game.rt.registerType<BackgroundAnimationsController>();
    // The first picture of the array serves as the registered sprite.
    game.rt.registerType<BackgroundImage>(art.backgroundImages[0]);
}

void CreateMainMenuController(Game& game) {
    // The position has no influence on the menu, whose parts are placed from the view's size.
    game.rt.create<MainMenuController>(0, 0);
}

void CreateWorldSelectionRoomController(Game& game) {
    game.rt.create<WorldSelectionRoomController>(0, 0);
}

void CreateLevelSelectionRoomController(Game& game) {
    game.rt.create<LevelSelectionRoomController>(0, 0);
}

}  // namespace tessera
