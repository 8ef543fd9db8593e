#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/ContentRules.hpp"

namespace tessera::tools {

// What the shipped level file must hold as a whole.
struct ValidationRules {
    // The worlds, in order: the level file has exactly these, and the game names them so.
    std::vector<std::string> worldNames{"WHITE", "RED", "ORANGE", "GREEN", "YELLOW", "BLUE"};
    int minLevelsPerWorld = 40;
    std::uint64_t nodeLimit = 20'000'000;
    ContentRules content;
};

struct Validation {
    // Each "world 2 level 13: block 4 overlaps the silhouette on 480 x 640", or a problem of a
    // file, a section, a world or a pair of levels.
    std::vector<std::string> problems;
    int worlds = 0;
    int levels = 0;
    // Per world: levels, median and range of guesses, rank correlation, shapes, five-square
    // share, and the curve of guesses level by level.
    std::string figures;
    bool passed() const { return problems.empty(); }
};

// Checks the content of a data folder: the block-shape file, the sections of the level file,
// the worlds, every level by LevelChecker with the game's own world colours, and the levels as
// a whole by the content rules, with difficulty by the person model.
Validation ValidateLevels(const std::string& dataDir, const ValidationRules& rules = {});

}  // namespace tessera::tools
