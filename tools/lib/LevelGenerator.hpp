#pragma once

#include <string>
#include <vector>

#include "tools/lib/LevelSet.hpp"
#include "tools/lib/PlannedCuts.hpp"

namespace tessera::tools {

struct GeneratedLevels {
    LevelSet worlds;
    // Each "world 3 level 7 (owl): its cut no longer matches its picture"; the level is left
    // out.
    std::vector<std::string> failures;
};

// Turns the planned cuts into the shipped levels, world by world as the game names and colours
// them (the shapes file gives the game its block shapes): each level's silhouette is its
// picture, which its cut must still match; the solver counts its solutions and the person
// model measures it; blocks get colours by the palette rule on the world's game colour from
// the cut's seed; and every world's levels go from the fewest guesses to the most (then the
// fewest placements; equal ones keep the cuts' order). The same cuts always give the same
// levels.
GeneratedLevels GenerateLevels(const PlannedCuts& cuts, const std::string& shapesFile);

// One line per level: its world, number, picture, blocks, squares, largest block, look-alike and
// twin pairs, solutions, the solver's nodes, and the person model's guesses and placements.
std::string LevelFactsTable(const LevelSet& worlds);

}  // namespace tessera::tools
