#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveStore.hpp"

namespace tessera {

class SaveFileNotes;

// Section names of the progress file: "world_3", "level_3_12".
std::string WorldProgressSection(int worldId);
std::string LevelProgressSection(int worldId, int levelId);

// What the progress file holds: the state of every world and level section in it, gaps and
// all, and the names of the sections that are neither.
struct SavedProgress {
    std::map<int, int> worlds;                 // world id -> state
    std::map<int, std::map<int, int>> levels;  // world id -> level id -> state
    std::vector<std::string> otherSections;

    bool holdsRecords() const { return !worlds.empty() || !levels.empty(); }
    // The highest world id that any world or level section names; -1 for none.
    int highestWorld() const;
    // The highest level id of a world; -1 for none.
    int highestLevel(int worldId) const;
};

// Reads every section of the progress file (a missing file, or one that cannot be read, holds
// none). States outside 0..2 or with a fraction are brought
// into range (rounded down, then clamped) and noted, as are the problems of the file's text. A
// missing "state" reads as 0. The file is closed again before this returns.
SavedProgress ReadProgressFile(const SaveStore& save, SaveFileNotes& notes);

}  // namespace tessera
