#pragma once

#include <string>
#include <vector>

#include "core/Records.hpp"

namespace tessera {

class Game;

// Whether a level can be built on the board that ComputeBoardPositionAndDimensions sized for
// it. Each test looks at the level's records only, so that a level that cannot fit is turned
// away before anything of it is created. Each returns why the level does not fit (such as
// "the silhouette does not fit the 9 x 16 board"), or an empty text when it fits.

// Every silhouette tile must land on the board.
std::string SilhouetteMisfit(const Game& game, const LevelTransfer& level);
// The layout gives every block a place of its own, so a level has at most one block per tile.
std::string BlockCountMisfit(Game& game, int worldId, int levelId);
// Every block's footprint must fit the board.
std::string BlockSizeMisfit(const Game& game, const std::vector<BlockRef>& blocks);

}  // namespace tessera
