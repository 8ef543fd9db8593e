#pragma once

#include <vector>

#include "core/Records.hpp"

namespace tessera {

class Game;

// Lays the level's blocks out on the board in block id order, each at the lowest position
// where it keeps one free tile from every block before it (leftmost among equals), and spawns
// them. Uses boardInfo as scratch space and leaves every cell of it at -1.
void SpawnBlocksOnBoard(Game& game, const std::vector<BlockRef>& blocks);

// Sets the block record's optimalTilePosX/Y (-1, -1 when it fits nowhere).
void FindMostOptimalTilePos(Game& game, BlockTransfer& block);

// 1 when the block, with its grid cell (0, 0) on (column, row), touches no earlier block, not
// even at a corner; else 0.
int ShapeFitsInBoard(Game& game, const BlockTransfer& block, int column, int row);

}  // namespace tessera
