#pragma once

#include <string>
#include <vector>

#include "tools/lib/BoardProbe.hpp"

namespace tessera::tools {

// What is wrong with a level as the game laid it out, one reason each ("block 4 overlaps the
// silhouette"), blocks numbered by block id. Everywhere the silhouette must fit the board and
// every block must lie on the board clear of the silhouette and of the other blocks. With
// roomToPlay, every block must also have found a place with a free tile around it, and the
// remaining-blocks stripe must lie between the silhouette and the blocks, at least half a tile
// below the silhouette. A level the game turned away has its reason as its only problem.
std::vector<std::string> LayoutProblems(const LaidOutLevel& level, bool roomToPlay);

}  // namespace tessera::tools
