#pragma once

#include <vector>

#include "tools/lib/PieceKinds.hpp"

namespace tessera::tools {

// The two search engines behind SolveTiling. Both expect kinds whose areas match the region.

// Dancing links over any region: cells and single pieces are the columns to cover, counted
// kinds are covered once their last piece is placed; the column with the fewest placements
// is branched on first.
SolveResult SolveByDancingLinks(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                                const SolveOptions& options);

// A bit-board search for regions whose bounding box has at most 64 cells, with at most 64
// kinds: always fill the first free cell, scanning along the box's shorter side, and prune
// free areas that no remaining pieces can fill.
bool FitsBitboard(const Polyomino& region, int kinds);
SolveResult SolveByBitboard(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                            const SolveOptions& options);

}  // namespace tessera::tools
