#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/LevelCut.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {

// One level as the planner cut it: its picture, the seed of its block colours, and its blocks
// in block id order, each where it lies in the picture in the cut's own solution.
struct PlannedCut {
    std::string picture;
    std::uint64_t seed = 0;
    std::vector<CutBlock> blocks;
};

struct PlannedCutWorld {
    std::string name;
    std::vector<PlannedCut> levels;
};

using PlannedCuts = std::vector<PlannedCutWorld>;

// The cut file: a "world NAME" line for each world; for each level a "level SEED PICTURE" line
// and the picture drawn with a letter for each block's squares, 'a' for block 0, 'b' for block
// 1 and so on ('A' after 'z'), '.' where the picture has no tile; ';' starts a comment line.
std::string PlannedCutsText(const PlannedCuts& cuts, const std::string& header);

// Reads a cut file, taking each block's shape id from the shapes; each problem names its line
// ("line 14: block c is not a shape of the block-shape file"), and a level with one is left
// out.
PlannedCuts ReadPlannedCuts(const std::string& text, const ShapeLibrary& shapes,
                            std::vector<std::string>* problems);

// The cut's picture: every block's squares where it lies.
Polyomino SilhouetteOfCut(const PlannedCut& cut);

}  // namespace tessera::tools
