#pragma once

namespace tessera {

class Game;

// Registers the game screen's entity types (number, name, sprite).
void RegisterPuzzleTypes(Game& game);

// The game screen's controller, created when the screen opens.
void CreateLevelController(Game& game);

}  // namespace tessera
