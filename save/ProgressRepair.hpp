#pragma once

#include <vector>

#include "content/Records.hpp"

namespace tessera {

class Game;
class SaveFileNotes;

// Gives the levels that the content has beyond a known world's records a record each, in id
// order: unlocked when it is one of the first few levels, everything is unlocked or the level
// before it is solved; else locked. Worlds the content lacks, and levels it lost, keep their
// records as they are. True when any record was added.
bool AddContentLevels(Game& game, const std::vector<WorldTransfer>& worlds);

// Makes a tree read from a damaged file keep the rules the game relies on, only ever raising a
// state to what play would have given it: the level after a solved level is open; a world whose
// levels are all solved is solved; the first world, a world with a solved level, and a world
// after one with solved levels and few enough unsolved ones are open. Each repair is noted.
void RepairProgress(Game& game, SaveFileNotes& notes);

}  // namespace tessera
