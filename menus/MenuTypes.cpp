#include "menus/Background.hpp"
#include "menus/Fades.hpp"
#include "menus/GridView.hpp"
#include "menus/LevelSelection.hpp"
#include "menus/MainMenu.hpp"
#include "menus/WorldSelection.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

template <class T>
void Register(Game& game, SpriteId sprite = kNoSprite) {
    game.rt.registerType(T::kTypeNumber, T::kTypeName, sprite);
}

}  // namespace

void RegisterMenuTypes(Game& game) {
    const GameArt& art = game.art;
    RegisterFadeTypes(game);
    Register<ui_defaults>(game, art.gridArea);
    Register<ui_GridView>(game, art.gridArea);
    Register<MainMenuController>(game);
    Register<Title>(game, art.title);
    Register<ButtonPlay>(game, art.buttonPlay);
    Register<ButtonSound_OnOff>(game, art.buttonSound);
    Register<WorldSelectionRoomController>(game);
    Register<WorldPanel>(game, art.worldPanel);
    Register<WorldSelectionRoom_BackButton>(game, art.worldBackButton);
    Register<LevelSelectionRoomController>(game);
    Register<LevelPanel>(game, art.levelPanel);
    Register<LevelSelectionRoom_BackButton>(game, art.levelBackButton);
    Register<BackgroundAnimationsController>(game);
    Register<BackgroundImage>(game, art.backgroundImages[0]);
}

void CreateMainMenuController(Game& game) {
    game.rt.create<MainMenuController>(0, 0);
}

void CreateWorldSelectionRoomController(Game& game) {
    game.rt.create<WorldSelectionRoomController>(0, 0);
}

void CreateLevelSelectionRoomController(Game& game) {
    game.rt.create<LevelSelectionRoomController>(0, 0);
}

}  // namespace tessera
