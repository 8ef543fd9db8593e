/*
 * Checks where SpawnBlocksOnBoard lays out the blocks of a level at the start. LayoutBoard starts
 * a real game for its shipped shapes, then sets the board size by hand; each test builds transfers
 * from those shapes, spawns them and reads the chosen tile back from the same shared objects. The
 * tests cover the exact order of places, the gap between blocks, a board that is too small, and
 * the step-by-step report.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/Content.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Layout.hpp"
#include "startup/Settings.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TestGame;

// A game whose board is set by hand, with the shipped block shapes.
struct LayoutBoard {
    // The game starts first, so that its own start-up cannot overwrite the board values set here.
    LayoutBoard(int width, int height) {
        t.start();
        Globals& g = t.g();
        g.Board_WidthInTiles = width;
        g.Board_HeightInTiles = height;
        g.BoardTopLeftCorner_X = 40;
        g.BoardTopLeftCorner_Y = 100;
    }
    BlockRef block(int shapeId) {
        auto b = std::make_shared<BlockTransfer>();
        b->shapeInfo = GetShapeTransferObj(t.game, shapeId);
        b->color = Color{200, 50, 50};
        return b;
    }
    // The id of the shipped shape with these cells.
    int shapeWith(const std::string& text) {
        // Builds each shape's text row by row and returns the first match, or -1 if there is none.
        // The text covers the whole square box: "1111" is a full 2 x 2 block, and "1100" is a
        // domino in the upper row of such a box.
        for (const ShapeRef& s : t.g().blockShapes) {
            std::string cells;
            for (int r = 0; r < s->shapeSize; ++r) {
                for (int c = 0; c < s->shapeSize; ++c) {
                    cells += std::to_string(s->shape.at(c, r));
                }
            }
            if (cells == text) {
                return s->shapeId;
            }
        }
        return -1;
    }
    TestGame t;
};

TEST(Layout, FillsTheBottomFromTheLeftOneTileApart) {
    LayoutBoard board(8, 12);
    int square = board.shapeWith("1111");
    ASSERT_GE(square, 0);
    std::vector<BlockRef> blocks{board.block(square), board.block(square), board.block(square)};
    SpawnBlocksOnBoard(board.t.game, blocks);
    std::vector<std::pair<int, int>> at;
    for (const BlockRef& b : blocks) {
        at.emplace_back(b->optimalTilePosX, b->optimalTilePosY);
    }
    // Each square takes two columns and a gap of one: 0-1, 3-4 and 6-7, which just fits a width of
    // 8. The row is 12 - 2 = 10, so the squares stand on the bottom row.
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{0, 10}, {3, 10}, {6, 10}}));
    // The layout marks squares in this grid while it works, but must leave every tile at -1 when
    // it is done.
    const Grid& info = *board.t.g().boardInfo;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(info.at(c, r), -1);
        }
    }
}

// Cells of a block laid out at its chosen place.
std::vector<std::pair<int, int>> Cells(const BlockTransfer& b) {
    std::vector<std::pair<int, int>> cells;
    const ShapeTransfer& s = *b.shapeInfo;
    for (int r = 0; r < s.shapeSize; ++r) {
        for (int c = 0; c < s.shapeSize; ++c) {
            if (s.shape.at(c, r) == 1) {
                // The chosen tile is that of the shape's box, so empty cells in the box still
                // count in the offset.
                cells.emplace_back(b.optimalTilePosX + c, b.optimalTilePosY + r);
            }
        }
    }
    return cells;
}

TEST(Layout, BlocksNeverTouchEvenAtACornerAndStayOnTheBoard) {
    // The fixed seed gives the same blocks on every run, so the round in a failure message can be
    // replayed.
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        LayoutBoard board(10, 16);
        int shapes = static_cast<int>(board.t.g().blockShapes.size());
        ASSERT_GT(shapes, 0);
        std::vector<BlockRef> blocks;
        // Between 2 and 6 blocks: round 4 has 6, round 5 has 2 again.
        for (int i = 0; i < 2 + round % 5; ++i) {
            blocks.push_back(board.block(static_cast<int>(rng() % shapes)));
        }
        SpawnBlocksOnBoard(board.t.game, blocks);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            for (auto [c, r] : Cells(*blocks[i])) {
                EXPECT_TRUE(c >= 0 && c < 10 && r >= 0 && r < 16);
                for (std::size_t j = 0; j < i; ++j) {
                    for (auto [c2, r2] : Cells(*blocks[j])) {
                        // The larger of the column and row distances must be at least 2. Cells 0,
                        // 0 and 1, 1 touch at a corner and give 1, which fails; 0, 0 and 2, 1 give
                        // 2, which passes.
                        EXPECT_GE(std::max(std::abs(c - c2), std::abs(r - r2)), 2)
                            << "round " << round << " blocks " << j << " and " << i;
                    }
                }
            }
        }
    }
}

TEST(Layout, ABlockThatFitsNowhereStillLandsOnTheBoard) {
    LayoutBoard board(3, 3);
    int square = board.shapeWith("1111");
    std::vector<BlockRef> blocks{board.block(square), board.block(square)};
    SpawnBlocksOnBoard(board.t.game, blocks);
    EXPECT_EQ(blocks[0]->optimalTilePosX, 0);
    // The leftmost place on the bottom: 3 - 2 = 1.
    EXPECT_EQ(blocks[0]->optimalTilePosY, 1);
    // No place keeps a free tile, and none is free of the first block in a 3 x 3 board.
    EXPECT_GE(blocks[1]->optimalTilePosX, 0);
    EXPECT_GE(blocks[1]->optimalTilePosY, 0);
    // Two tiles from the origin must still end inside the board, so only 0 and 1 are allowed on
    // either axis. The exact tile is left open.
    EXPECT_LE(blocks[1]->optimalTilePosX + 2, 3);
    EXPECT_LE(blocks[1]->optimalTilePosY + 2, 3);
    bool logged = false;
    for (const auto& line : board.t.journal().history(Journal::kLog)) {
        logged = logged || line.find("keeps no free tile") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // The block without a proper place is created all the same.
    EXPECT_EQ(board.t.rt().count<Block>(), 2);
}

TEST(Layout, ReportsEachStepInMessageBoxesOnlyWhenAsked) {
    for (int logPlacement : {0, 1}) {
        LayoutBoard board(8, 12);
        board.t.g().LogBlockPlacement = logPlacement;
        int domino = board.shapeWith("1100");
        std::vector<BlockRef> blocks{board.block(domino)};
        SpawnBlocksOnBoard(board.t.game, blocks);
        const auto& boxes = board.t.journal().history(Journal::kMessageBoxes);
        if (logPlacement == 0) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        // The domino fills only the upper row of its 2 x 2 box, and the fit counts filled cells.
        // Its origin can therefore be row 11, the last one, and its minimal height is 1. The first
        // place tried is taken, so one fit is reported, followed by one line for each filled cell.
        std::vector<std::string> expected{
            "FindMostOptimalTilePos",
            "shape fits on board: 0, 11",
            "shape optimalTilePos: 0, 11",
            "Block with most optimal tile pos. shape: 1100, Tile pos x: 0, Tile pos y: 11 "
            "Minimal width in tiles: 2, Minimal Height in tiles: 1",
            "add square to boardInfo. Pos = 0, 11",
            "add square to boardInfo. Pos = 1, 11"};
        EXPECT_EQ(boxes, expected);
    }
}

}  // namespace
}  // namespace tessera
