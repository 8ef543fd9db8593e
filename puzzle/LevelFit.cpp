/*
 * Checks a level's records against the board's size in tiles and words the reason when something
 * cannot fit. The silhouette is tested by the extent of its occupied cells after the margins are
 * added, the blocks by their number and by the size of each footprint. The tests read the board's
 * dimensions from the globals, so these must be set for the level first. An empty text means that
 * a test found no misfit.
 */
#include "puzzle/LevelFit.hpp"

#include <algorithm>

#include "content/Content.hpp"
#include "core/Game.hpp"

namespace tessera {

namespace {

std::string BoardSize(const Globals& g) {
    return std::to_string(g.Board_WidthInTiles) + " x " + std::to_string(g.Board_HeightInTiles) +
           " board";
}

// The occupied cells' columns and rows, as CreateLevel walks the silhouette.
struct Extent {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
    bool empty() const { return right < left; }
};

Extent OccupiedExtent(const LevelTransfer& level) {
    // Starts inside out, so the first occupied cell sets all four sides. With a width of 5 and no
    // such cell, left stays 5 and right -1, which empty() recognises.
    Extent e{level.solutionWidth, -1, level.solutionHeight, -1};
    // The declared size and the grid's real size may differ; walking the smaller of the two keeps
    // the reads inside the grid.
    int rows = std::min(level.solutionHeight, level.solution.rows());
    int columns = std::min(level.solutionWidth, level.solution.columns());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (level.solution.at(column, row) == 1) {
                e.left = std::min(e.left, column);
                e.right = std::max(e.right, column);
                e.top = std::min(e.top, row);
                e.bottom = std::max(e.bottom, row);
            }
        }
    }
    return e;
}

}  // namespace

std::string SilhouetteMisfit(const Game& game, const LevelTransfer& level) {
    const Globals& g = game.g;
    Extent e = OccupiedExtent(level);
    if (e.empty()) {
        return {};  // nothing to place; the level is reported as having no tiles
    }
    int margin = g.solutionLeftMarginInTiles;
    int top = g.SolutionTopMargin_inTiles;
    // Only the outermost cells need testing, since the others lie between them. On a board 9 wide
    // with a margin of 1, a rightmost cell in column 7 lands on 8 and fits; column 8 would land on
    // 9 and does not.
    bool fits = e.left + margin >= 0 && e.right + margin < g.Board_WidthInTiles &&
                e.top + top >= 0 && e.bottom + top < g.Board_HeightInTiles;
    return fits ? std::string() : "the silhouette does not fit the " + BoardSize(g);
}

std::string BlockCountMisfit(Game& game, int worldId, int levelId) {
    const Globals& g = game.g;
    // Multiplied as long long so that large dimensions don't overflow an int; the cap of 1 << 30
    // below then makes the cast back to int lossless. A 9 x 16 board gives 144: 144 blocks pass,
    // 145 do not.
    long long tiles = static_cast<long long>(std::max(0, g.Board_WidthInTiles)) *
                      std::max(0, g.Board_HeightInTiles);
    int atMost = static_cast<int>(std::min<long long>(tiles, 1 << 30));
    if (CountBlocks(game, worldId, levelId, atMost) <= atMost) {
        return {};
    }
    return "it has more blocks than the " + std::to_string(tiles) + " tiles of the " + BoardSize(g);
}

std::string BlockSizeMisfit(const Game& game, const std::vector<BlockRef>& blocks) {
    const Globals& g = game.g;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const BlockRef& b = blocks[i];
        if (b == nullptr || b->shapeInfo == nullptr) {
            continue;  // left out when the blocks are spawned
        }
        int w = GetMinimalBlockWidth_inTiles(*b);
        int h = GetMinimalBlockHeight_inTiles(*b);
        // Compares sizes only, not whether the block finds a free place. A footprint exactly as
        // wide or high as the board still fits.
        if (w > g.Board_WidthInTiles || h > g.Board_HeightInTiles) {
            return "block " + std::to_string(i) + " (shape " +
                   std::to_string(b->shapeInfo->shapeId) + ", " + std::to_string(w) + " x " +
                   std::to_string(h) + " tiles) does not fit the " + BoardSize(g);
        }
    }
    return {};
}

}  // namespace tessera
