#pragma once

namespace tessera {

class Game;

// Registers the game's screens and entity types with the runtime.
void InstallGame(Game& game);

// Each subsystem registers its own entity types (number, name, sprite).
void RegisterStartupTypes(Game& game);
void RegisterSaveTypes(Game& game);
void RegisterPuzzleTypes(Game& game);
void RegisterMenuTypes(Game& game);
void RegisterMonetisationTypes(Game& game);

// Each screen's controller, created when the screen opens.
void CreateMainMenuController(Game& game);
void CreateWorldSelectionRoomController(Game& game);
void CreateLevelSelectionRoomController(Game& game);
void CreateLevelController(Game& game);

// The screens' names, in their fixed order.
inline constexpr const char* kLoadingScreen = "loading";
inline constexpr const char* kMainMenuScreen = "main_menu";
inline constexpr const char* kWorldSelectionScreen = "world_selection";
inline constexpr const char* kLevelSelectionScreen = "level_selection";
inline constexpr const char* kGameScreen = "game";

}  // namespace tessera
