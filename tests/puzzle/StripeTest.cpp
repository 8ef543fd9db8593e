#include <gtest/gtest.h>

#include "tests/puzzle/PuzzleHarness.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;

// Level 0:1 of the fixtures: three single-tile blocks for a row of three silhouette tiles.

// Frames until the stripe's running animation ends (at most `limit`).
int FramesUntilIdle(PuzzleGame& p, int limit = 120) {
    for (int f = 1; f <= limit; ++f) {
        p.t.frames(1);
        if (p.stripe().activeStripePartId == kNoEntity) {
            return f;
        }
    }
    return -1;
}

// As the release does: the stripe hears of a block while it is still the selected one.
void Tell(PuzzleGame& p, std::size_t block, int event) {
    p.g().selectedBlock = p.block(block).id();
    p.stripe().userEvent(event);
    p.g().selectedBlock = kNoEntity;
}

TEST(Stripe, APlacedBlocksPartShrinksWhileTheOthersWiden) {
    PuzzleGame p(0, 1);
    ASSERT_EQ(p.stripe().stripeParts.size(), 3u);
    EXPECT_EQ(p.part(0).currentWidth, 120);
    EXPECT_EQ(p.part(0).x, 60) << "360 pixels centred in the 480-pixel view";
    EXPECT_EQ(p.part(1).color, (Color{59, 202, 194})) << "each part in its block's colour";
    Tell(p, 1, 1);
    EXPECT_EQ(p.part(0).targetWidth, 180);
    EXPECT_EQ(p.part(2).targetWidth, 180);
    p.t.frames(6);  // 0.1 s: the outer parts have grown by 25 pixels each
    EXPECT_NEAR(p.part(0).currentWidth, 145, 1e-9);
    EXPECT_NEAR(p.part(1).currentWidth, 70, 1e-9);
    int frames = 6 + FramesUntilIdle(p);
    EXPECT_EQ(frames, 15) << "0.24 s, rounded up to whole frames";
    EXPECT_EQ(p.part(0).currentWidth, 180);
    EXPECT_EQ(p.part(1).currentWidth, 0);
    EXPECT_EQ(p.part(2).x, 240);
    EXPECT_EQ(p.stripe().activePartsNum, 2);
}

TEST(Stripe, ChangesDuringAnAnimationWaitAndReplayInOrder) {
    PuzzleGame p(0, 1);
    Tell(p, 0, 1);
    Tell(p, 2, 1);  // placed and taken out again while the first part still shrinks
    Tell(p, 2, 2);
    ASSERT_EQ(p.stripe().actionsQueque.size(), 2u);
    // Which part animates, and which way, frame by frame, until the stripe rests.
    std::vector<std::pair<EntityId, int>> runs;
    for (int f = 0; f < 200 && p.stripe().activeStripePartId != kNoEntity; ++f) {
        std::pair<EntityId, int> now{p.stripe().activeStripePartId, p.stripe().isDisappearing};
        if (runs.empty() || runs.back() != now) {
            runs.push_back(now);
        }
        p.t.frames(1);
    }
    std::vector<std::pair<EntityId, int>> expected{
        {p.part(0).id(), 1}, {p.part(2).id(), 1}, {p.part(2).id(), 0}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(p.part(0).currentWidth, 0);
    EXPECT_NEAR(p.part(1).currentWidth, 180, 1e-9);
    EXPECT_NEAR(p.part(2).currentWidth, 180, 1e-9);
    EXPECT_TRUE(p.stripe().actionsQueque.empty());
}

TEST(Stripe, AQueuedPlacementOfAHiddenPartCountsAsFinishedAtOnce) {
    PuzzleGame p(1, 0);  // one block
    Tell(p, 0, 1);
    Tell(p, 0, 1);  // placed twice while its own part shrinks
    ASSERT_EQ(p.stripe().actionsQueque.size(), 1u);
    EXPECT_NEAR(FramesUntilIdle(p), 27, 1) << "0.45 s";
    EXPECT_TRUE(p.stripe().actionsQueque.empty()) << "replayed and finished in the same frame";
    EXPECT_EQ(p.g().steeringEnabled, 1) << "the block is not on the silhouette: not solved";
}

TEST(Stripe, ChangesStillQueuedWhenTheLevelCompletesStayQueued) {
    PuzzleGame p(1, 0);
    ASSERT_EQ(p.script(p.dragTo(0, p.g().solutionLeftMarginInTiles, 0)), "");
    Tell(p, 0, 2);
    ASSERT_EQ(p.stripe().actionsQueque.size(), 1u);
    FramesUntilIdle(p);
    EXPECT_EQ(p.g().steeringEnabled, 0) << "solved at the end of the disappearance";
    EXPECT_EQ(p.stripe().actionsQueque.size(), 1u);
    EXPECT_EQ(p.part(0).currentWidth, 0);
}

TEST(Stripe, APointlessChangeIsDroppedWithoutACheck) {
    PuzzleGame p(0, 1);
    Tell(p, 0, 2);  // a visible part asked to appear
    EXPECT_EQ(p.stripe().activeStripePartId, kNoEntity);
    Tell(p, 0, 1);
    FramesUntilIdle(p);
    Tell(p, 0, 1);  // already hidden
    EXPECT_EQ(p.stripe().activeStripePartId, kNoEntity);
    EXPECT_EQ(p.stripe().activePartsNum, 2);
}

TEST(Stripe, TheLastPartShrinksToTheCentreAndTheLevelCompletesWhenItIsGone) {
    PuzzleGame p(1, 0);  // one block
    ASSERT_EQ(p.script(p.dragTo(0, p.g().solutionLeftMarginInTiles, 0)), "");
    EXPECT_EQ(p.part(0).targetWidth, 0);
    EXPECT_EQ(p.stripe().activePartsNum, 0);
    int frames = 0;
    while (p.part(0).currentWidth > 0 && frames < 60) {
        EXPECT_EQ(p.g().steeringEnabled, 1) << "not solved before the part is gone";
        EXPECT_NEAR(p.part(0).x + p.part(0).currentWidth / 2, 240, 1e-9);
        p.t.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 27, 1) << "360 pixels at 800 pixels per second";
    EXPECT_EQ(p.g().steeringEnabled, 0) << "solved";
    EXPECT_EQ(p.count(p.sounds(), "5"), 1);
}

TEST(Stripe, TheLevelIsCheckedOnlyAtTheEndOfADisappearance) {
    PuzzleGame p(0, 1);
    int margin = p.g().solutionLeftMarginInTiles;
    ASSERT_EQ(
        p.script(p.dragTo(0, margin, 0) + "wait 20\n" + p.dragTo(1, margin + 1, 0) + "wait 20\n"),
        "");
    // The last block is put on the silhouette, and the level solves when its part is gone.
    ASSERT_EQ(p.script(p.dragTo(2, margin + 2, 0, 1)), "");
    EXPECT_EQ(p.g().steeringEnabled, 1);
    EXPECT_GT(FramesUntilIdle(p), 0);
    EXPECT_EQ(p.g().steeringEnabled, 0);
}

TEST(Stripe, ALevelWithoutBlocksShowsNoStripe) {
    testing::TestGame t(SystemInfo{}, TESSERA_TEST_FIXTURES_DIR "/puzzle-empty",
                        std::make_pair(0, 0));
    t.start();
    ASSERT_TRUE(t.runUntilScreen("game"));
    t.frames(60);
    BlocksAreaStripe* stripe = t.rt().first<BlocksAreaStripe>();
    ASSERT_NE(stripe, nullptr);
    EXPECT_TRUE(stripe->stripeParts.empty());
    EXPECT_EQ(stripe->activePartsNum, 0);
}

}  // namespace
}  // namespace tessera
