#pragma once

namespace tessera {

class Game;

// Registers the saved state's entity types (number, name, sprite).
void RegisterSaveTypes(Game& game);

}  // namespace tessera
