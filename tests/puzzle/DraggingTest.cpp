#include <gtest/gtest.h>

#include "puzzle/Dragging.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;

std::string Num(double v) {
    return std::to_string(v);
}

// Level 0:0 of the fixtures: a 4 x 2 silhouette at columns 3-6, rows 0-1 of a 10 x 16
// board, and two 2 x 2 blocks laid out at columns 0 and 3 of row 14.

TEST(Dragging, APickedUpBlockIsLiftedAndFollowsThePointerInsideTheBoard) {
    PuzzleGame p(0, 0);
    Block& b = p.block(1);
    double startX = b.x;
    double startY = b.y;
    ASSERT_EQ(p.script("down " + Num(startX) + " " + Num(startY) + "\nwait 2\n"), "");
    EXPECT_EQ(p.g().selectedBlock, b.id());
    EXPECT_EQ(b.y, startY - 60) << "lifted 1.5 tiles above the finger";
    EXPECT_EQ(b.depth, 2);
    EXPECT_EQ(p.count(p.sounds(), "6"), 1) << "the pick-up sound";
    // Far past the left edge the block stops on the board's first column...
    ASSERT_EQ(p.script("move " + Num(startX - 400) + " " + Num(startY) + "\n"), "");
    EXPECT_EQ(b.x, p.cellX(0));
    // ... and the finger must come all the way back before it moves again.
    ASSERT_EQ(p.script("move " + Num(startX - 130) + " " + Num(startY) + "\n"), "");
    EXPECT_EQ(b.x, p.cellX(0));
    ASSERT_EQ(p.script("move " + Num(startX - 100) + " " + Num(startY) + "\n"), "");
    EXPECT_EQ(b.x, startX - 100);
    // Its parts follow it.
    auto* square = p.rt().get<BlockSquare>(b.squares.at(3));
    EXPECT_EQ(square->x, b.x + 40);
    EXPECT_EQ(square->y, b.y + 40);
}

TEST(Dragging, AMoveOverAnotherBlockIsRefusedAsAWhole) {
    PuzzleGame p(0, 0);
    Block& b = p.block(1);
    // Lifted to rows 13-14, then drawn over column 1, which the first block covers.
    ASSERT_EQ(p.script("down " + Num(b.x) + " " + Num(b.y) + "\nmove " + Num(b.x - 40) + " " +
                       Num(b.y) + "\nmove " + Num(b.x - 80) + " " + Num(b.y) + "\n"),
              "");
    EXPECT_EQ(b.x, p.cellX(1));
    EXPECT_EQ(b.tilePosX, 2) << "the last free cell it passed";
    EXPECT_EQ(b.tilePosY, 13);
    ASSERT_EQ(p.script("up\n"), "");
    EXPECT_EQ(b.isMovingToStartPos, 1) << "off the silhouette it flies home";
    EXPECT_EQ(b.tilePosX, 3);
    EXPECT_EQ(b.tilePosY, 14);
}

TEST(Dragging, AReleaseOnTheSilhouetteSnapsToTheGrid) {
    PuzzleGame p(0, 0);
    Block& b = p.block(0);
    std::string drag = p.dragTo(0, 3, 0);
    ASSERT_EQ(p.script(drag), "");
    EXPECT_EQ(p.g().selectedBlock, kNoEntity);
    EXPECT_EQ(b.tilePosX, 3);
    EXPECT_EQ(b.tilePosY, 0);
    EXPECT_EQ(b.x, p.cellX(3));
    EXPECT_EQ(b.y, p.cellY(0));
    EXPECT_EQ(b.depth, 5) << "back at the resting depth";
    EXPECT_EQ(p.count(p.sounds(), "4"), 1) << "the block-placed sound";
    EXPECT_EQ(p.count(p.log(), "block released"), 1);
    for (EntityId id : b.squares) {
        EXPECT_EQ(IsSquareOnSolutionTile(p.t.game, *p.rt().get<BlockSquare>(id)), 1);
    }
}

TEST(Dragging, AReleaseElsewhereFliesHomeAtThirtyPixelsAFrame) {
    PuzzleGame p(0, 0);
    Block& b = p.block(0);
    double startY = b.y;
    // Picked up and let go 100 pixels above its start (40 of them from the lift).
    ASSERT_EQ(p.script("drag " + Num(b.x) + " " + Num(b.y) + " " + Num(b.x) + " " + Num(b.y - 40) +
                       " 4\n"),
              "");
    EXPECT_EQ(b.tilePosY, 14) << "its logical place is home at once";
    EXPECT_EQ(p.count(p.sounds(), "7"), 1) << "the soft fly-home sound";
    std::vector<double> distances{startY - b.y};
    for (int i = 0; i < 3; ++i) {
        // The pointer went down on the block again here: a flying block is not picked up.
        ASSERT_EQ(p.script("down " + Num(b.x) + " " + Num(b.y) + "\n"), "");
        EXPECT_EQ(p.g().selectedBlock, kNoEntity);
        distances.push_back(startY - b.y);
    }
    EXPECT_EQ(distances, (std::vector<double>{70, 40, 10, 0}));
    EXPECT_EQ(b.isMovingToStartPos, 0);
    EXPECT_EQ(b.depth, 5);
    auto* square = p.rt().get<BlockSquare>(b.squares.at(0));
    EXPECT_EQ(square->y, startY) << "its parts land on their places";
}

TEST(Dragging, APauseReleasesAHeldBlockATenthOfASecondLater) {
    PuzzleGame p(0, 0);
    Block& b = p.block(0);
    ASSERT_EQ(p.script("down " + Num(b.x) + " " + Num(b.y) + "\npause 3\nwait 5\n"), "");
    EXPECT_EQ(p.g().selectedBlock, b.id()) << "still held 5 frames after the pause";
    ASSERT_EQ(p.script("wait 1\n"), "");
    EXPECT_EQ(p.g().selectedBlock, kNoEntity) << "released 0.1 s after the last paused frame";
    EXPECT_EQ(p.count(p.log(), "GameRoom - on resume"), 1);
    EXPECT_EQ(b.isMovingToStartPos, 1);
    ASSERT_EQ(p.script("pause 1\nwait 8\n"), "");
    EXPECT_EQ(p.count(p.log(), "GameRoom - on resume"), 2) << "logged after every pause";
}

TEST(Dragging, InputStaysClosedUntilHalfASecondAfterTheBuild) {
    testing::TestGame t(SystemInfo{}, TESSERA_TEST_FIXTURES_DIR "/puzzle", std::make_pair(0, 0));
    t.start();
    t.runUntilScreen("game");
    Block* b = t.rt().get<Block>(t.g().blocksOnBoard.at(0));
    std::string at = std::to_string(b->x) + " " + std::to_string(b->y);
    ASSERT_EQ(t.script("down " + at + "\nwait 28\n"), "");
    EXPECT_EQ(t.g().selectedBlock, kNoEntity);
    ASSERT_EQ(t.script("wait 2\n"), "");
    EXPECT_EQ(t.g().selectedBlock, b->id()) << "a finger already down picks the block up";
}

}  // namespace
}  // namespace tessera
