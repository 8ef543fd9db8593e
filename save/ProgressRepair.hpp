#pragma once

#include <vector>

#include "core/Records.hpp"
#include "core/SaveStore.hpp"

namespace tessera {

class SaveFileNotes;
struct SavedProgress;

// Builds the progress tree from what the file holds and what the content has, into the current
// (empty) progress. Every world and level the file holds is taken up, as far as the content
// has it or the file goes on without a gap beyond it; what is missing is created by the
// unlocking rules: a record missing below one that the file holds (a damaged file) as a first
// start would create it, noted; records for worlds and levels that the content has beyond the
// file silently, as the content's additions. Sections that are not taken up are noted. True
// when any record was created.
bool BuildProgress(const SaveStore& save, const SavedProgress& saved,
                   const std::vector<WorldTransfer>& worlds, SaveFileNotes& notes);

// Makes a tree read from a damaged file keep the rules the game relies on, only ever raising a
// state to what play would have given it: the first levels of a world and the level after a
// solved level are open; a world whose levels are all solved is solved; the first world, a
// world with a solved level, and a world after one with solved levels and few enough unsolved
// ones are open. Each repair is noted.
void RepairProgress(const SaveStore& save, SaveFileNotes& notes);

}  // namespace tessera
