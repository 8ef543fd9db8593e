#pragma once

#include <string>
#include <vector>

#include "tools/lib/LevelPlan.hpp"
#include "tools/lib/LevelSet.hpp"

namespace tessera::tools {

struct GeneratedLevels {
    LevelSet worlds;
    // Each "world 3 level 7 (owl): no cut meets its goal"; the level is left out.
    std::vector<std::string> failures;
};

// Cuts every planned level from its picture with its seed, using the shapes of `shapesFile`:
// of the cuts that meet the level's goal, are no easier than the level before it in its world
// and pass every check of a shipped level (the game's own layout on each display included),
// the one whose score is nearest the level's target. Blocks get colours by the palette rule on
// the world's game colour; worlds are named and coloured as the game names and colours them.
// Worlds are cut side by side on up to `threads` threads; the result does not depend on it.
GeneratedLevels GenerateLevels(const std::vector<PlannedWorld>& plan, const std::string& shapesFile,
                               int threads);

// One line per level: its world, number, picture, blocks, squares, largest block, look-alike and
// twin pairs, solutions, the solver's nodes and the difficulty score.
std::string LevelFactsTable(const LevelSet& worlds);

}  // namespace tessera::tools
