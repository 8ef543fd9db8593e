#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/lib/Polyomino.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {

// One block of a cut: its shape (id and squares in its grid's coordinates) and where its
// grid's cell (0, 0) lies in the silhouette's coordinates in the cut's own solution.
struct CutBlock {
    int shapeId = -1;
    Polyomino shape;
    int column = 0;
    int row = 0;
};

// How hard a level is, from its blocks and the solver's verdict. Pairs of blocks that look
// alike are different blocks that one could turn or flip into each other (but cannot, since
// blocks never turn); twins are blocks of the same shape, which are interchangeable.
struct Difficulty {
    int blocks = 0;
    int squares = 0;
    int largest = 0;  // squares of the largest block
    int lookAlikePairs = 0;
    int twinPairs = 0;
    // Distinct solutions as pictures (twins interchangeable), found with this effort; exact is
    // false when the count stopped at a limit.
    std::uint64_t solutions = 0;
    std::uint64_t nodes = 0;
    bool exact = false;
    // What the level costs a person, by the person model: expected guesses (the number levels
    // are ranked by) and placements of blocks; both 0 when the model could not measure it.
    double guesses = 0;
    double placements = 0;
};

// The tiling problem of a silhouette and its blocks, each block in its one orientation.
TilingProblem LevelProblem(const Polyomino& silhouette, const std::vector<CutBlock>& blocks);

// Counts the solutions (at most solutionLimit, within nodeLimit), measures the blocks and has
// the person model solve it.
Difficulty MeasureDifficulty(const Polyomino& silhouette, const std::vector<CutBlock>& blocks,
                             std::uint64_t solutionLimit, std::uint64_t nodeLimit);

}  // namespace tessera::tools
