#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessera::tools {

// What a world's levels are cut to. The planner aims each level at a number of guesses by the
// person model, in even steps from the first level's to the last level's.
struct WorldGoal {
    int minBlocks = 2;
    int maxBlocks = 3;
    int minSquares = 1;  // per block
    int maxSquares = 5;
    // The least share of each level's blocks that have five squares.
    double minFiveSquareShare = 0;
    double firstGuesses = 0;
    double lastGuesses = 0;
    // No level of the world needs fewer guesses (teaching levels aside).
    double minGuesses = 0;
    // The first levels teach: 2 or 3 blocks and no guess.
    int teachingLevels = 0;
    int attempts = 2000;  // random cuts tried per level
};

// A world's pictures, one a level, from the first level's target to the last's, and the seed
// its cuts and colours come from.
struct PlannedWorld {
    WorldGoal goal;
    std::vector<std::string> pictures;
    std::uint64_t seed = 0;
};

// The shipped worlds, WHITE to BLUE: the pictures dealt out forty to a world from the smallest
// to the largest, with each world's goal.
const std::vector<PlannedWorld>& LevelPlan();

// The target of a world's level: first to last in even steps.
double TargetGuesses(const WorldGoal& goal, size_t level, size_t levels);

}  // namespace tessera::tools
