#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessera::tools {

// What the shipped level file must hold as a whole.
struct ValidationRules {
    // The worlds, in order: the level file has exactly these, and the game names them so.
    std::vector<std::string> worldNames{"WHITE", "RED", "ORANGE", "GREEN", "YELLOW", "BLUE"};
    int minLevelsPerWorld = 24;
    std::uint64_t nodeLimit = 20'000'000;
};

struct Validation {
    // Each "world 2 level 13: block 4 overlaps the silhouette on 480 x 640", or a problem of a
    // file or a world.
    std::vector<std::string> problems;
    int worlds = 0;
    int levels = 0;
    bool passed() const { return problems.empty(); }
};

// Checks the content of a data folder: the block-shape file, the worlds, and every level by
// LevelChecker with the game's own world colours.
Validation ValidateLevels(const std::string& dataDir, const ValidationRules& rules = {});

}  // namespace tessera::tools
