#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessera::tools {

// What the cutter is asked for one level.
struct LevelGoal {
    int minBlocks = 2;
    int maxBlocks = 3;
    int minSquares = 1;  // per block
    int maxSquares = 5;
    std::uint64_t maxSolutions = 1000;  // distinct pictures
    int minLookAlikePairs = 0;
    int maxTwinPairs = 1000;
    int attempts = 600;  // random cuts tried
};

// One shipped level: the picture its silhouette is, the seed of its cut and colours, and its
// goal.
struct PlannedLevel {
    std::string picture;
    std::uint64_t seed = 0;
    LevelGoal goal;
};

// A world's levels, and the difficulty scores its first and last level aim at (those between
// aim at even steps). The world ships its levels from the lowest score to the highest.
struct PlannedWorld {
    double firstScore = 0;
    double lastScore = 0;
    std::vector<PlannedLevel> levels;
};

// The shipped worlds, WHITE to BLUE.
const std::vector<PlannedWorld>& LevelPlan();

}  // namespace tessera::tools
