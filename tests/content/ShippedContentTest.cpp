/*
 * Loads the shipped data through the game's own loaders and checks that the results are complete
 * and agree with each other. The fixture fills the shared block shapes before each test body runs,
 * and its tear-down fails a test that left a log entry or a message box. Grids are reduced to
 * ordered cell lists, which can be compared, counted and flood-filled.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.hpp"
#include "runtime/Runtime.hpp"
#include "tests/content/ContentGame.hpp"

namespace tessera {
namespace {

using testing::ContentGame;
using Cells = std::vector<std::pair<int, int>>;  // (column, row), in row order

// Only cells holding exactly 1 count. The fixed scan order gives two grids with the same filled
// cells equal lists, so lists can be compared directly and used as set keys.
Cells Occupied(const Grid& grid, int columns, int rows) {
    Cells cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (grid.at(column, row) == 1) {
                cells.emplace_back(column, row);
            }
        }
    }
    return cells;
}

// Flood fill from the first cell over edge neighbours; touching corners do not connect, so (0,0)
// with (1,1) reaches one cell of two and gives false. The list must not be empty, because front()
// is read at once.
bool Connected(const Cells& cells) {
    std::set<std::pair<int, int>> all(cells.begin(), cells.end());
    std::set<std::pair<int, int>> seen = {cells.front()};
    std::vector<std::pair<int, int>> todo = {cells.front()};
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        for (auto next : {std::pair{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}) {
            // The insert succeeds only on a cell's first visit, so no cell is queued twice and the
            // loop ends.
            if (all.count(next) && seen.insert(next).second) {
                todo.push_back(next);
            }
        }
    }
    return seen.size() == all.size();
}

class ShippedContentTest : public ::testing::Test {
  protected:
    ShippedContentTest() : c(TESSERA_TEST_DATA_DIR) { c.game.g.blockShapes = LoadShapes(c.game); }
    void TearDown() override {
        // The streamed front() is evaluated only when the expectation fails, so an empty log is
        // never asked for its first entry.
        EXPECT_TRUE(c.log().empty()) << c.log().front();
        EXPECT_TRUE(c.messageBoxes().empty());
    }
    ContentGame c;
};

TEST_F(ShippedContentTest, BlockShapesAreEveryFixedPolyominoUpToFiveSquaresInTheCorner) {
    const std::vector<ShapeRef>& shapes = c.game.g.blockShapes;
    // 91 is the sum of the counts by size checked at the end: 1 + 2 + 6 + 19 + 63.
    ASSERT_EQ(shapes.size(), 91u);
    std::set<Cells> distinct;
    std::map<int, int> bySquares;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const ShapeTransfer& s = *shapes[i];
        SCOPED_TRACE("shape " + std::to_string(s.shapeId));
        EXPECT_EQ(s.shapeId, static_cast<int>(i));
        Cells cells = Occupied(s.shape, s.shapeSize, s.shapeSize);
        ASSERT_FALSE(cells.empty());
        int width = GridFootprintWidth(s.shape, s.shapeSize, s.shapeSize);
        int height = GridFootprintHeight(s.shape, s.shapeSize, s.shapeSize);
        EXPECT_EQ(s.shapeSize, std::max(width, height)) << "the smallest square that holds it";
        // Both minima start one past the last valid index, so any cell lowers them. Column and row
        // are tested apart because cell (0,0) itself may be empty, as in the S shape (1,0), (2,0),
        // (0,1), (1,1).
        int left = s.shapeSize;
        int top = s.shapeSize;
        for (auto [column, row] : cells) {
            left = std::min(left, column);
            top = std::min(top, row);
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(top, 0);
        EXPECT_TRUE(Connected(cells));
        // With every shape pushed into the corner, a shifted copy gives the same list and is
        // caught here, while a rotated or mirrored form counts as a shape of its own.
        EXPECT_TRUE(distinct.insert(cells).second) << "twice in the file";
        ++bySquares[static_cast<int>(cells.size())];
    }
    // Distinct, connected and in the corner: these counts leave no fixed polyomino out.
    EXPECT_EQ(bySquares, (std::map<int, int>{{1, 1}, {2, 2}, {3, 6}, {4, 19}, {5, 63}}));
}

// What the levels are like is the level validator's to judge (tools/validate_levels); here
// the game's own loaders read every world, level and block of the shipped file without a
// complaint (the fixture's tear-down checks the log and the message boxes).
TEST_F(ShippedContentTest, TheLoadersReadEveryLevelAndBlockCleanly) {
    std::vector<WorldTransfer> worlds = LoadWorlds(c.game);
    ASSERT_EQ(worlds.size(), 6u);
    for (const WorldTransfer& world : worlds) {
        std::vector<LevelTransfer> levels = LoadLevels(c.game, world.worldId);
        // Fatal, because front() on the next line needs at least one level.
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(world.color, levels.front().color) << "a world has the colour of its level 0";
        for (const LevelTransfer& level : levels) {
            SCOPED_TRACE("level " + std::to_string(level.worldId) + ":" +
                         std::to_string(level.levelId));
            EXPECT_GT(level.solutionWidth, 0);
            EXPECT_GT(level.solutionHeight, 0);
            EXPECT_GT(GetMinimalSolutionWidth_inTiles(level), 0);
            EXPECT_TRUE(level.color.has_value());
            // Looking a level up by its two ids must give the same level as reading the whole
            // world. The solutions are compared by their filled cells, both scanned over the
            // listed level's size.
            std::optional<LevelTransfer> lookedUp =
                GetLevelTransferObj(c.game, level.worldId, level.levelId);
            ASSERT_TRUE(lookedUp.has_value());
            EXPECT_EQ(lookedUp->solutionWidth, level.solutionWidth);
            EXPECT_EQ(Occupied(lookedUp->solution, level.solutionWidth, level.solutionHeight),
                      Occupied(level.solution, level.solutionWidth, level.solutionHeight));
            std::vector<BlockRef> blocks = LoadBlocks(c.game, level.worldId, level.levelId);
            EXPECT_FALSE(blocks.empty());
            for (const BlockRef& block : blocks) {
                EXPECT_TRUE(block->shapeInfo != nullptr && block->color.has_value());
            }
        }
    }
}

TEST_F(ShippedContentTest, EveryWorldHasAShapeAndTheOtherFilesRead) {
    std::vector<ShapeRef> shapes = LoadWorldSelectionPageShapes(c.game);
    ASSERT_EQ(shapes.size(), 6u);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A shape's id must equal its position in the list, 0 to 5.
        EXPECT_EQ(shapes[i]->shapeId, static_cast<int>(i));
        EXPECT_GT(GridFootprintWidth(shapes[i]->shape, shapes[i]->shapeSize, shapes[i]->shapeSize),
                  0);
    }
    // No result is examined here; a complaint from this loader shows up in the tear-down.
    LoadFullScreenHomeAds(c.game);
}

}  // namespace
}  // namespace tessera
