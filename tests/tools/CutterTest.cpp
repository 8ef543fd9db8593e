/*
 * Tests cutting silhouettes into shipped block shapes. CutSilhouette is run over the whole picture
 * list, then on single silhouettes with narrow goals, fixed seeds and goals that cannot be met.
 * ExpectTiles checks a cut independently by handing its blocks and positions to TilesExactly.
 * RandomPartition, which splits a silhouette without a shape library, is tested on its own at the
 * end.
 */
#include <gtest/gtest.h>

#include "tools/lib/Cutter.hpp"
#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {
namespace {

// The shape file is read once, on the first call, and the static library then serves all tests
// here, so the returned reference stays valid.
const ShapeLibrary& Shipped() {
    static const ShapeLibrary library = [] {
        std::vector<std::string> problems;
        return ReadShapeLibrary(std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini",
                                &problems);
    }();
    return library;
}

// The blocks, each placed where the cut put it, cover the silhouette exactly, and each is a
// shipped shape.
void ExpectTiles(const Polyomino& silhouette, const Cut& cut, const std::string& name) {
    std::vector<PiecePlacement> placements;
    for (const CutBlock& b : cut.blocks) {
        const LibraryShape* shape = Shipped().byId(b.shapeId);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // check.
        ASSERT_NE(shape, nullptr) << name;
        EXPECT_EQ(shape->cells, b.shape) << name;
        // Placements are added in the order of cut.blocks, because the problem built from those
        // blocks is matched to them by index.
        placements.push_back(PiecePlacement{0, b.column, b.row});
    }
    EXPECT_TRUE(TilesExactly(LevelProblem(silhouette, cut.blocks), placements)) << name;
}

TEST(Cutter, CutsEveryPictureIntoShippedShapesThatTileIt) {
    CutGoal goal;
    goal.minBlocks = 2;
    goal.maxBlocks = 10;
    goal.minSquares = 2;
    goal.attempts = 20;
    for (const SilhouettePicture& p : SilhouettePictures()) {
        Polyomino silhouette = SilhouetteCells(p);
        // Two blocks of at least two squares need four squares, so smaller pictures are left out.
        if (silhouette.size() < 2 * goal.minBlocks) {
            continue;
        }
        std::optional<Cut> cut = CutSilhouette(silhouette, Shipped(), goal, 1);
        // A plus of five squares is such a shape: a domino takes the centre and one arm and leaves
        // three loose squares, and a tromino leaves two.
        if (!cut) {
            // Only a shape that two or more dominoes and trominoes cannot cover may fail.
            EXPECT_LE(silhouette.size(), 5) << p.name;
            continue;
        }
        ExpectTiles(silhouette, *cut, p.name);
        const Difficulty& d = cut->difficulty;
        EXPECT_TRUE(d.exact) << p.name;
        EXPECT_GE(d.solutions, 1u) << p.name;
        EXPECT_GE(d.blocks, goal.minBlocks) << p.name;
        EXPECT_LE(d.blocks, goal.maxBlocks) << p.name;
    }
}

TEST(Cutter, SameSeedSameCut) {
    Polyomino heart = SilhouetteCells(*FindSilhouettePicture("heart"));
    CutGoal goal;
    goal.minBlocks = 6;
    goal.maxBlocks = 8;
    goal.attempts = 30;
    std::optional<Cut> a = CutSilhouette(heart, Shipped(), goal, 99);
    std::optional<Cut> b = CutSilhouette(heart, Shipped(), goal, 99);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->blocks.size(), b->blocks.size());
    for (size_t i = 0; i < a->blocks.size(); ++i) {
        EXPECT_EQ(a->blocks[i].shapeId, b->blocks[i].shapeId);
        EXPECT_EQ(a->blocks[i].column, b->blocks[i].column);
        EXPECT_EQ(a->blocks[i].row, b->blocks[i].row);
    }
    EXPECT_EQ(a->difficulty.guesses, b->difficulty.guesses);
    // One other seed may happen to give the same cut, so up to five, 100 to 104, are tried until
    // one differs.
    bool otherSeedDiffers = false;
    for (std::uint64_t seed = 100; seed < 105 && !otherSeedDiffers; ++seed) {
        std::optional<Cut> c = CutSilhouette(heart, Shipped(), goal, seed);
        ASSERT_TRUE(c);
        otherSeedDiffers = c->blocks.size() != a->blocks.size();
        // Runs only when both cuts have the same number of blocks, which keeps the index into
        // a->blocks in range.
        for (size_t i = 0; i < c->blocks.size() && !otherSeedDiffers; ++i) {
            otherSeedDiffers = c->blocks[i].shapeId != a->blocks[i].shapeId;
        }
    }
    EXPECT_TRUE(otherSeedDiffers);
}

TEST(Cutter, KeepsOnlyCutsThatMeetTheGoal) {
    Polyomino rectangle = PolyominoFromPicture({"######", "######", "######", "######"});
    // The 24 squares allow both block counts: five blocks as four fives and a four, or six blocks
    // of four squares.
    CutGoal goal;
    goal.minBlocks = 5;
    goal.maxBlocks = 6;
    goal.minSquares = 4;
    goal.maxSquares = 5;
    goal.maxSolutions = 2;
    goal.minLookAlikePairs = 1;
    goal.attempts = 300;
    int accepted = 0;
    goal.accept = [&accepted](const std::vector<CutBlock>& blocks, const Difficulty&) {
        // Only cuts whose first block is not a straight bar.
        bool bar = blocks.front().shape.width() == 1 || blocks.front().shape.height() == 1;
        // Counts the cuts let through, so that the test can tell the callback was really asked.
        // The counter is captured by reference and must outlive the goal's use of it.
        accepted += bar ? 0 : 1;
        return !bar;
    };
    std::optional<Cut> cut = CutSilhouette(rectangle, Shipped(), goal, 5);
    ASSERT_TRUE(cut);
    ExpectTiles(rectangle, *cut, "rect_6x4");
    EXPECT_GT(accepted, 0);
    const Difficulty& d = cut->difficulty;
    EXPECT_LE(d.solutions, 2u);
    EXPECT_GE(d.lookAlikePairs, 1);
    for (const CutBlock& b : cut->blocks) {
        EXPECT_GE(b.shape.size(), 4);
        EXPECT_LE(b.shape.size(), 5);
    }
    EXPECT_FALSE(cut->blocks.front().shape.width() == 1 || cut->blocks.front().shape.height() == 1);
    // An independent count agrees with the verdict the cut was kept by.
    SolveOptions count;
    EXPECT_EQ(SolveTiling(LevelProblem(rectangle, cut->blocks), count).solutions, d.solutions);

    // Nearest a target rather than the hardest.
    goal.accept = nullptr;
    // The seed and the other limits stay the same, and without the callback no cut is refused for
    // its first block. The result may therefore need no more guesses than the earlier cut. d still
    // refers into that cut, so it must not be reassigned.
    goal.targetGuesses = 0;
    std::optional<Cut> easiest = CutSilhouette(rectangle, Shipped(), goal, 5);
    ASSERT_TRUE(easiest);
    EXPECT_LE(easiest->difficulty.guesses, d.guesses);
}

TEST(Cutter, GivesNothingForGoalsNoCutMeets) {
    Polyomino square = PolyominoFromPicture({"####", "####", "####", "####"});
    CutGoal tooMany;
    // Nine blocks of two squares need 18, and the square has 16.
    tooMany.minBlocks = 9;
    tooMany.maxBlocks = 12;
    tooMany.minSquares = 2;
    EXPECT_FALSE(CutSilhouette(square, Shipped(), tooMany, 1));
    CutGoal noShapes;
    EXPECT_FALSE(CutSilhouette(square, ShapeLibrary(), noShapes, 1));
    CutGoal refused;
    // Refuses each cut, so even a goal that could be met must end with no result.
    refused.accept = [](const std::vector<CutBlock>&, const Difficulty&) { return false; };
    EXPECT_FALSE(CutSilhouette(square, Shipped(), refused, 1));
    EXPECT_FALSE(RandomPartition(square, 3, 1, 5, 1));  // 16 squares in 3 blocks of 5 at most
    EXPECT_FALSE(RandomPartition(square, 0, 1, 5, 1));
}

TEST(Cutter, RandomPartitionCoversTheSilhouetteOnce) {
    Polyomino fish = SilhouetteCells(*FindSilhouettePicture("fish"));
    int partitions = 0;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        std::optional<std::vector<Polyomino>> parts = RandomPartition(fish, 7, 2, 5, seed);
        // A seed may fail to give a partition, which is allowed as long as at least 11 of the 20
        // succeed.
        if (!parts) {
            continue;
        }
        ++partitions;
        ASSERT_EQ(parts->size(), 7u);
        std::vector<Cell> all;
        for (const Polyomino& p : *parts) {
            EXPECT_TRUE(p.connected());
            EXPECT_LE(p.size(), 5);
            all.insert(all.end(), p.cells().begin(), p.cells().end());
        }
        // The equal count rules out a square covered twice, which the comparison of the joined
        // cells below might not show.
        EXPECT_EQ(all.size(), static_cast<size_t>(fish.size()));
        EXPECT_EQ(Polyomino(all), fish);
    }
    EXPECT_GT(partitions, 10);
}

}  // namespace
}  // namespace tessera::tools
