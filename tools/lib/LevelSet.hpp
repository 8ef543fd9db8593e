#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Types.hpp"
#include "tools/lib/LevelCut.hpp"

namespace tessera::tools {

// A block of a designed level: its shape, its colour, and where its grid's cell (0, 0) lies
// in the silhouette in one known solution (for tests and playthroughs; not written to the
// level file, since the game lays blocks out itself).
struct LevelBlock {
    int shapeId = -1;
    Color colour;
    int column = 0;
    int row = 0;
};

// A level as the tools design it: the picture its silhouette comes from (its name is the
// level's name in the level file), the silhouette's tiles (from column 0 and row 0), the
// level's colour (its world's game colour), its blocks in block id order, and how hard the
// solver and the person model found it.
struct LevelDesign {
    std::string picture;
    Polyomino silhouette;
    Color colour;
    std::vector<LevelBlock> blocks;
    Difficulty difficulty;
    std::uint64_t seed = 0;
};

struct WorldDesign {
    std::string name;
    std::vector<LevelDesign> levels;
};

using LevelSet = std::vector<WorldDesign>;

// The silhouette as the level file holds it: "solutionWidth" and the row-major digits.
struct SilhouetteText {
    int width = 0;
    std::string digits;
};
SilhouetteText EncodeSilhouette(const Polyomino& silhouette);

// The whole level file: worlds and levels in order, each level's section (with its name)
// followed by its blocks' sections, with a comment above each level naming its picture and
// verdict. The text depends on the designs alone, so the same designs always give the same
// bytes.
std::string LevelsIniText(const LevelSet& levels, const std::string& header);

}  // namespace tessera::tools
