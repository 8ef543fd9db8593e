#pragma once

#include "core/Records.hpp"

namespace tessera {

class Game;

// Readers of one world or one level from the level file. Their sections must exist.
WorldTransfer ReadWorld(Game& game, int worldId);
LevelTransfer ReadLevel(Game& game, int worldId, int levelId);

}  // namespace tessera
