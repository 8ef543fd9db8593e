#include <gtest/gtest.h>

#include <cmath>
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

bool Connected(const Cells& cells) {
    std::set<std::pair<int, int>> all(cells.begin(), cells.end());
    std::set<std::pair<int, int>> seen = {cells.front()};
    std::vector<std::pair<int, int>> todo = {cells.front()};
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        for (auto next : {std::pair{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}}) {
            if (all.count(next) && seen.insert(next).second) {
                todo.push_back(next);
            }
        }
    }
    return seen.size() == all.size();
}

// Whether the silhouette cells still in `left` are covered exactly by the unused blocks, each
// placed as it is (no rotation). The first free cell in row order must take some block's first
// square.
bool Tiles(Grid& left, const std::vector<Cells>& blocks, std::vector<bool>& used) {
    Cells free = Occupied(left, left.columns(), left.rows());
    if (free.empty()) {
        return std::find(used.begin(), used.end(), false) == used.end();
    }
    auto [x, y] = free.front();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (used[b]) {
            continue;
        }
        int dx = x - blocks[b].front().first;
        int dy = y - blocks[b].front().second;
        bool fits = true;
        for (auto [c, r] : blocks[b]) {
            fits = fits && left.at(c + dx, r + dy) == 1;
        }
        if (!fits) {
            continue;
        }
        auto mark = [&](int value) {
            for (auto [c, r] : blocks[b]) {
                left.set(c + dx, r + dy, value);
            }
        };
        mark(0);
        used[b] = true;
        if (Tiles(left, blocks, used)) {
            return true;
        }
        used[b] = false;
        mark(1);
    }
    return false;
}

double Distance(Color a, Color b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

class ShippedContentTest : public ::testing::Test {
  protected:
    ShippedContentTest() : c(TESSERA_TEST_DATA_DIR) { c.game.g.blockShapes = LoadShapes(c.game); }
    void TearDown() override {
        EXPECT_TRUE(c.log().empty()) << c.log().front();
        EXPECT_TRUE(c.messageBoxes().empty());
    }
    ContentGame c;
};

TEST_F(ShippedContentTest, BlockShapesAreEveryFixedPolyominoUpToFiveSquaresInTheCorner) {
    const std::vector<ShapeRef>& shapes = c.game.g.blockShapes;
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
        int left = s.shapeSize;
        int top = s.shapeSize;
        for (auto [column, row] : cells) {
            left = std::min(left, column);
            top = std::min(top, row);
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(top, 0);
        EXPECT_TRUE(Connected(cells));
        EXPECT_TRUE(distinct.insert(cells).second) << "twice in the file";
        ++bySquares[static_cast<int>(cells.size())];
    }
    // Distinct, connected and in the corner: these counts leave no fixed polyomino out.
    EXPECT_EQ(bySquares, (std::map<int, int>{{1, 1}, {2, 2}, {3, 6}, {4, 19}, {5, 63}}));
}

TEST_F(ShippedContentTest, LevelsAreSmallExactlyTiledAndColouredForTheirWorld) {
    const std::vector<Color> worldColours = {{234, 251, 252}, {235, 68, 68},   {246, 160, 25},
                                             {59, 202, 194},  {234, 233, 139}, {26, 138, 168}};
    std::vector<WorldTransfer> worlds = LoadWorlds(c.game);
    ASSERT_EQ(worlds.size(), worldColours.size());
    for (const WorldTransfer& world : worlds) {
        EXPECT_EQ(world.color, worldColours[world.worldId]);
        std::vector<LevelTransfer> levels = LoadLevels(c.game, world.worldId);
        EXPECT_GE(levels.size(), 3u);
        for (const LevelTransfer& level : levels) {
            SCOPED_TRACE("level " + std::to_string(level.worldId) + ":" +
                         std::to_string(level.levelId));
            EXPECT_EQ(level.color, world.color);
            EXPECT_LE(level.solutionWidth, 8);
            EXPECT_LE(level.solutionHeight, 5);
            std::vector<BlockRef> blocks = LoadBlocks(c.game, level.worldId, level.levelId);
            EXPECT_GE(blocks.size(), 2u);
            EXPECT_LE(blocks.size(), 4u);
            std::vector<Color> colours = {*level.color};
            std::vector<Cells> shapes;
            for (const BlockRef& block : blocks) {
                ASSERT_TRUE(block->shapeInfo && block->color);
                for (Color other : colours) {
                    EXPECT_GE(Distance(*block->color, other), 100) << "colours too alike";
                }
                colours.push_back(*block->color);
                const ShapeTransfer& s = *block->shapeInfo;
                shapes.push_back(Occupied(s.shape, s.shapeSize, s.shapeSize));
            }
            Grid left = level.solution;
            std::vector<bool> used(shapes.size(), false);
            EXPECT_TRUE(Tiles(left, shapes, used)) << "the blocks do not tile the silhouette";
        }
    }
}

TEST_F(ShippedContentTest, EveryWorldHasAShapeAndTheOtherFilesRead) {
    std::vector<ShapeRef> shapes = LoadWorldSelectionPageShapes(c.game);
    ASSERT_EQ(shapes.size(), 6u);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i]->shapeId, static_cast<int>(i));
        EXPECT_GT(GridFootprintWidth(shapes[i]->shape, shapes[i]->shapeSize, shapes[i]->shapeSize),
                  0);
    }
    LoadFullScreenHomeAds(c.game);
}

}  // namespace
}  // namespace tessera
