/*
 * Lays the blocks out one after another on a scratch grid, where 0 is a free tile and 1 a tile
 * taken by a block already laid. SpawnBlocksOnBoard clears the grid, then for each block searches
 * for a place, marks its cells and spawns it, so the result depends on the order of the list. The
 * search asks for a free tile all round; if that fails, a weaker search asks only for no overlap.
 * Both leave their answer in the block's optimalTilePosX/Y, which the marking and the spawning
 * read.
 */
#include "puzzle/Layout.hpp"

#include <algorithm>
#include <string>

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "puzzle/Block.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

std::string Pos(int column, int row) {
    return std::to_string(column) + ", " + std::to_string(row);
}

// Shows a placement report when the layout is asked to explain itself.
void Report(Game& game, const std::string& text) {
    if (game.g.LogBlockPlacement == 1) {
        game.rt.messageBox(text);
    }
}

// The shape grid in the level file's own form: its digits, row after row.
std::string ShapeText(const BlockTransfer& block) {
    // Cells are read column first but written row by row: a 2 x 2 grid with 1 1 above 1 0 gives
    // "1110".
    std::string text;
    const ShapeTransfer& s = *block.shapeInfo;
    for (int r = 0; r < s.shapeSize; ++r) {
        for (int c = 0; c < s.shapeSize; ++c) {
            text += std::to_string(s.shape.at(c, r));
        }
    }
    return text;
}

// A weaker test than ShapeFitsInBoard: touching is allowed, only a shared tile counts. It does no
// range check, so the caller must pass a position where the whole w x h footprint lies on the
// board.
bool OverlapsEarlierBlock(const Grid& board, const BlockTransfer& b, int x, int y) {
    int w = GetMinimalBlockWidth_inTiles(b);
    int h = GetMinimalBlockHeight_inTiles(b);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            if (b.shapeInfo->shape.at(xx, yy) == 1 && board.at(x + xx, y + yy) == 1) {
                return true;
            }
        }
    }
    return false;
}

// A block that keeps no free tile from the others anywhere still has to be playable: the
// lowest, leftmost place inside the board where it covers no other block, or else the board's
// bottom-left corner.
void PlaceBlockThatFitsNowhere(Game& game, BlockTransfer& b) {
    const Globals& g = game.g;
    int w = GetMinimalBlockWidth_inTiles(b);
    int h = GetMinimalBlockHeight_inTiles(b);
    int x = 0;
    // The fallback corner. Larger rows are lower, so a block 2 high on a board 16 high gets row
    // 14; the max keeps the row at 0 for a block taller than the board, for which the search below
    // never runs.
    int y = std::max(0, g.Board_HeightInTiles - h);
    bool found = false;
    // Rows are the outer loop here, so the lowest row wins first and the leftmost column within
    // it; `found` ends both loops.
    for (int row = g.Board_HeightInTiles - h; row >= 0 && !found; --row) {
        for (int column = 0; column <= g.Board_WidthInTiles - w && !found; ++column) {
            if (!OverlapsEarlierBlock(*g.boardInfo, b, column, row)) {
                x = column;
                y = row;
                found = true;
            }
        }
    }
    b.optimalTilePosX = x;
    b.optimalTilePosY = y;
    game.rt.log().write("FindMostOptimalTilePos: the block of shape " + ShapeText(b) +
                        " keeps no free tile from the others on the " +
                        std::to_string(g.Board_WidthInTiles) + " x " +
                        std::to_string(g.Board_HeightInTiles) + " board; placed at " + Pos(x, y) +
                        (found ? "" : ", over another block"));
}

// Writes only the shape's filled cells, so the gaps in its footprint stay free for later blocks.
// It reads optimalTilePosX/Y, which must be set before.
void MarkCells(Game& game, const BlockTransfer& b) {
    int w = GetMinimalBlockWidth_inTiles(b);
    int h = GetMinimalBlockHeight_inTiles(b);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            if (b.shapeInfo->shape.at(xx, yy) == 1) {
                int column = b.optimalTilePosX + xx;
                int row = b.optimalTilePosY + yy;
                Report(game, "add square to boardInfo. Pos = " + Pos(column, row));
                game.g.boardInfo->set(column, row, 1);
            }
        }
    }
}

}  // namespace

int ShapeFitsInBoard(Game& game, const BlockTransfer& b, int x, int y) {
    const Globals& g = game.g;
    const Grid& board = *g.boardInfo;
    int w = GetMinimalBlockWidth_inTiles(b);
    int h = GetMinimalBlockHeight_inTiles(b);
    int maxColumn = std::max(0, g.Board_WidthInTiles - 1);
    int maxRow = std::max(0, g.Board_HeightInTiles - 1);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            if (b.shapeInfo->shape.at(xx, yy) != 1) {
                continue;
            }
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    // Clamping folds neighbours beyond the edge back onto edge tiles. For a shape
                    // cell at column 0, dc = -1 looks at column 0 again, so the board's edge never
                    // counts as a taken tile. It also hides a shape cell that is itself off the
                    // board, so callers must keep the footprint inside.
                    int column = std::clamp(x + xx + dc, 0, maxColumn);
                    int row = std::clamp(y + yy + dr, 0, maxRow);
                    if (board.at(column, row) == 1) {
                        return 0;
                    }
                }
            }
        }
    }
    return 1;
}

// Tries the columns from left to right and climbs each from the bottom until the block fits. A
// later column replaces the best position only when its row is strictly lower, which makes the
// leftmost win among equals.
void FindMostOptimalTilePos(Game& game, BlockTransfer& b) {
    const Globals& g = game.g;
    Report(game, "FindMostOptimalTilePos");
    b.optimalTilePosX = -1;
    b.optimalTilePosY = -1;
    int w = GetMinimalBlockWidth_inTiles(b);
    int h = GetMinimalBlockHeight_inTiles(b);
    for (int x = 0; x <= g.Board_WidthInTiles - w; ++x) {
        for (int y = g.Board_HeightInTiles - h; y >= 0; --y) {
            // Climbing to the best row so far can at best tie, so the column is given up. With a
            // best row of 14 on a 16-high board and a block 2 high, each later column stops at
            // once. The starting value -1 never matches, as y stays at 0 or above.
            if (y == b.optimalTilePosY) {
                break;
            }
            if (ShapeFitsInBoard(game, b, x, y) == 1) {
                Report(game, "shape fits on board: " + Pos(x, y));
                if (y > b.optimalTilePosY) {
                    b.optimalTilePosX = x;
                    b.optimalTilePosY = y;
                    Report(game, "shape optimalTilePos: " + Pos(x, y));
                }
                break;
            }
            Report(game, "shape doesn't fit on pos: " + Pos(x, y));
        }
    }
}

void SpawnBlocksOnBoard(Game& game, const std::vector<BlockRef>& blocks) {
    Globals& g = game.g;
    g.boardInfo = Grid(std::max(0, g.Board_WidthInTiles), std::max(0, g.Board_HeightInTiles), 0);
    for (const BlockRef& b : blocks) {
        if (b == nullptr || b->shapeInfo == nullptr) {
            SpawnBlock(game, 0, 0, b);  // says why it leaves such a block out
            continue;
        }
        FindMostOptimalTilePos(game, *b);
        // -1 is the search's sign for no place; it has to be replaced before MarkCells uses it as
        // a grid index.
        if (b->optimalTilePosX < 0) {
            PlaceBlockThatFitsNowhere(game, *b);
        }
        Report(
            game,
            "Block with most optimal tile pos. shape: " + ShapeText(*b) +
                ", Tile pos x: " + std::to_string(b->optimalTilePosX) +
                ", Tile pos y: " + std::to_string(b->optimalTilePosY) +
                " Minimal width in tiles: " + std::to_string(GetMinimalBlockWidth_inTiles(*b)) +
                ", Minimal Height in tiles: " + std::to_string(GetMinimalBlockHeight_inTiles(*b)));
        // Has to come before the next block's search, which sees earlier blocks only through these
        // marks.
        MarkCells(game, *b);
        SpawnBlock(game, b->optimalTilePosX, b->optimalTilePosY, b);
    }
    g.boardInfo->fill(-1);
}

}  // namespace tessera
