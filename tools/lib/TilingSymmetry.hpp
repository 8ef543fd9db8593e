#pragma once

#include <optional>
#include <vector>

#include "tools/lib/PieceKinds.hpp"

namespace tessera::tools {

// Placements of one kind that the grid's symmetries map onto each other: every tiling with the
// kind's piece on one of them turns into a tiling with it on any other.
struct PlacementOrbit {
    KindPlacement representative;
    int size = 0;
};

// The search's first step: one kind pinned in turn to each of its placements, the kind with the
// fewest choices first, as the hardest piece to fit narrows the rest the most.
//
// When symmetries may be used and turning or flipping maps the region onto itself and every
// kind's orientations onto themselves, only one placement of each orbit is tried: the total is
// then the sum of orbit size x count, divided by the kind's number of pieces. That holds for
// counting only; a search that must meet every solution once (a solution limit or callback)
// pins a kind of a single piece to every placement, and has no split when there is none.
struct RootSplit {
    int kind = 0;
    std::vector<PlacementOrbit> orbits;
};

std::optional<RootSplit> SplitRoot(const TilingProblem& problem,
                                   const std::vector<PieceKind>& kinds, bool useSymmetries);

}  // namespace tessera::tools
