#pragma once

namespace tessera {

class Game;
struct WorldProgressTransfer;

// The state a level record gets when it is created: unlocked for the first few levels of a
// world (every level when everything is unlocked), else locked.
int InitialLevelState(Game& game, int levelId);

// Whether a world has so few unsolved levels left that the world after it opens.
bool OpensNextWorld(Game& game, const WorldProgressTransfer& world);

}  // namespace tessera
