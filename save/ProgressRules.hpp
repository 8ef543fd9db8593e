#pragma once

namespace tessera {

class Game;
struct WorldProgressTransfer;

// The state a level record gets when it is created: unlocked for the first few levels of a
// world (every level when everything is unlocked), else locked.
int InitialLevelState(Game& game, int levelId);

// The state a world record gets on a first start: the first world (every world when
// everything is unlocked) is unlocked, the others locked.
int InitialWorldState(Game& game, int worldId);

// The state of a world that the content adds to existing progress: unlocked when the world
// before it (as it stands now, so a world added just before counts) has few enough unsolved
// levels left, else locked.
int AddedWorldState(Game& game, int worldId);

// Whether a world has so few unsolved levels left that the world after it opens.
bool OpensNextWorld(Game& game, const WorldProgressTransfer& world);

}  // namespace tessera
