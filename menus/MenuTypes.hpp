#pragma once

namespace tessera {

class Game;

// Registers the menus' and the screen transitions' entity types (number, name, sprite).
void RegisterMenuTypes(Game& game);

// Each menu screen's controller, created when the screen opens.
void CreateMainMenuController(Game& game);
void CreateWorldSelectionRoomController(Game& game);
void CreateLevelSelectionRoomController(Game& game);

}  // namespace tessera
