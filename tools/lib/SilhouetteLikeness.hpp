#pragma once

#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// How alike two silhouettes look, from 0 to 1: laid over each other in the best way (moved,
// and either one turned into its mirror image left to right or top to bottom, or both), the
// tiles they share as a share of the tiles either covers (intersection over union). Equal
// silhouettes and mirror images give 1; one tile more in a picture of 12 gives 0.92.
double SilhouetteLikeness(const Polyomino& a, const Polyomino& b);

// Above this, two silhouettes are near-copies and cannot both ship.
inline constexpr double kMostLikeness = 0.85;

}  // namespace tessera::tools
