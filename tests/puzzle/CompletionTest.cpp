/*
 * Plays fixture levels to their end with pointer scripts and follows what comes next: steering
 * goes off and the solved sound plays, the panel opens a frame later, the screen fades, and the
 * next level or the level selection appears. Solve puts a level's blocks in place, and FramesUntil
 * measures how long a state takes to arrive, at 60 frames a second. Other tests cut in with the
 * back key or button, or with a block held or put back late, and check that the level is not
 * completed wrongly or twice.
 */
#include <gtest/gtest.h>

#include "puzzle/Completion.hpp"
#include "puzzle/LevelController.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;

// Drags every block of a fixture level to its place: block i's origin to column margin +
// offsets[i] of row 0.
std::string Solve(PuzzleGame& p, const std::vector<int>& offsets) {
    std::string s;
    int margin = p.g().solutionLeftMarginInTiles;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // The half second after each drop outlasts the shrinking of that block's stripe part, so
        // the next drag starts from a settled board.
        s += p.dragTo(i, margin + offsets[i], 0) + "wait 30\n";
    }
    return p.script(s);
}

// Runs frames until `done` holds (at most `limit`); returns how many ran, or -1.
template <class Fn>
int FramesUntil(PuzzleGame& p, Fn done, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
        p.t.frames(1);
        // Tested after the frame has run, so a state that already holds gives 1 and not 0; callers
        // that ask for more than 0 also catch the -1 of a timeout.
        if (done()) {
            return f;
        }
    }
    return -1;
}

TEST(Completion, TheWholeSequenceFromTheLastBlockToTheNextLevel) {
    PuzzleGame p(0, 0);
    int margin = p.g().solutionLeftMarginInTiles;
    // No wait after the last drop: the frame in which steering goes off has to be caught before
    // the panel exists.
    ASSERT_EQ(p.script(p.dragTo(0, margin, 0) + "wait 30\n" + p.dragTo(1, margin + 2, 0)), "");
    ASSERT_GT(FramesUntil(p, [&] { return p.g().steeringEnabled == 0; }), 0);
    EXPECT_EQ(p.count(p.sounds(), "5"), 1) << "the level-solved sound";
    EXPECT_EQ(p.rt().count<LevelCompletedPanelController>(), 0);
    p.t.frames(1);
    ASSERT_EQ(p.rt().count<LevelCompletedPanelController>(), 1) << "one frame later";
    EXPECT_EQ(p.rt().count<SolutionTile>(), 0) << "the silhouette vanishes";
    auto* number = p.rt().first<LevelCompletedNumber>();
    auto* sign = p.rt().first<LevelCompletedSign>();
    ASSERT_NE(number, nullptr);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(number->color, (Color{59, 202, 194}));
    EXPECT_EQ(sign->frameIndex, 0);
    // 0.28 of the 854 pixel view is 239.12 pixels.
    double distance = 854 * 0.28;
    auto* square = p.rt().get<BlockSquare>(p.block(0).squares[0]);
    double from = square->y;
    // From the panel's opening, frame by frame: when each animation has reached its end.
    int squaresDown = -1, numberDown = -1, signUp = -1, opaque = -1;
    for (int f = 1; f <= 70; ++f) {
        p.t.frames(1);
        // Notes only the first frame at which a condition holds. One that is never met stays at -1
        // and fails the checks after the loop.
        auto first = [f](int& at, bool done) {
            if (done && at < 0) {
                at = f;
            }
        };
        first(squaresDown, square->y >= from + distance - 1e-9);
        first(numberDown, number->y == number->targetYPos);
        first(signUp, sign->y == sign->targetYPos);
        first(opaque, number->alpha >= 1 && sign->alpha >= 1);
    }
    // 239.12 pixels at 8.33 a frame take 28.7 frames; with the one added here, frame 29 or 30
    // passes.
    EXPECT_NEAR(squaresDown, 1 + distance / (500.0 / 60), 1)
        << "squares slide 0.28 of the view height at 500 pixels per second";
    EXPECT_NEAR(numberDown, 36, 1) << "the number slides 60 pixels down in 0.6 s";
    EXPECT_NEAR(signUp, 30, 1) << "the sign slides 50 pixels up in 0.5 s";
    EXPECT_NEAR(opaque, 60, 1) << "both fade in over a second";
    // 1.5 s after the panel opened the screen fades out; 0.28 s later the next level.
    int leave = FramesUntil(p, [&] { return p.rt().count<LeaveGameRoomAnimation>() == 1; });
    // The loop has used 70 of the panel's 90 frames (1.5 s), so the fade must start exactly 20
    // frames later.
    EXPECT_EQ(70 + leave, 90);
    int next = FramesUntil(p, [&] { return p.g().currentLevelId == 1; });
    // 0.28 s is 16.8 frames, so the change falls on the 17th.
    EXPECT_EQ(next, 17);
    EXPECT_EQ(p.rt().screenName(), "game");
    EXPECT_EQ(p.rt().count<EnterGameRoomAnimation>(), 1) << "the plain fade on a restart";
    EXPECT_EQ(p.rt().count<SolutionTile>(), 3);
}

TEST(Completion, AfterTheWorldsLastLevelBackToLevelSelection) {
    PuzzleGame p(0, 2);
    ASSERT_EQ(Solve(p, {0}), "");
    ASSERT_EQ(p.rt().count<LevelCompletedPanelController>(), 1);
    int frames = FramesUntil(p, [&] { return p.rt().screenName() == "level_selection"; });
    // Counting starts after the wait that ends Solve, when the panel is already open, so the total
    // may come out slightly short; hence the slack of 2.
    EXPECT_NEAR(frames, 90 + 17 + 17, 2) << "1.5 + 0.28 + 0.28 s after the panel opened";
    EXPECT_FALSE(p.g().currentLevelColor.has_value());
    EXPECT_EQ(p.g().currentLevelId, 2);
}

TEST(Completion, TheBackKeyLeavesAtOnceAndASecondPressIsIgnored) {
    PuzzleGame p(0, 0);
    ASSERT_EQ(p.script("back\n"), "");
    auto* controller = p.rt().first<LevelController>();
    // Timer 7 holds the frames left until the running close is carried out.
    double left = controller->timer(7);
    EXPECT_GT(left, 0);
    ASSERT_EQ(p.script("back\n"), "");
    // The second back press takes two frames, down and up, so an undisturbed close has moved on by
    // exactly 2; a restart would have set the timer back up.
    EXPECT_EQ(controller->timer(7), left - 2) << "the running close is not restarted";
    EXPECT_EQ(p.rt().count<LeaveGameRoomAnimation>(), 1);
    int frames = FramesUntil(p, [&] { return p.rt().screenName() == "level_selection"; });
    // The two frames of the second press belong to the same close, so they are added to those
    // counted here.
    EXPECT_EQ(2 + frames, 17) << "0.28 s after the first press's release";
}

TEST(Completion, TheBackKeyDuringTheCompletionLeavesForLevelSelection) {
    PuzzleGame p(0, 0);
    // Both blocks are two columns wide, so offsets 0 and 2 fill the four columns of the
    // silhouette.
    ASSERT_EQ(Solve(p, {0, 2}), "");
    ASSERT_EQ(p.rt().count<LevelCompletedPanelController>(), 1);
    // 17 frames cover the 0.28 s close but fall far short of the 90 after which the completion
    // would leave for the next level by itself.
    ASSERT_EQ(p.script("back\nwait 17\n"), "");
    EXPECT_EQ(p.rt().screenName(), "level_selection");
}

TEST(Completion, BlocksMovedDuringTheLeaveFadeSeeTheLevelAsItIs) {
    PuzzleGame p(0, 0);
    // The drag runs while the screen is still fading, so the drop is judged in a level that is
    // closing but not yet gone.
    ASSERT_EQ(p.script("back\n" + p.dragTo(0, 0, 14, 3)), "");
    EXPECT_EQ(IsLevelCompleted(p.t.game), 0) << "the level's lists are still the level's";
    // A completion would turn steering off and play sound 5; neither may happen here.
    EXPECT_EQ(p.g().steeringEnabled, 1);
    EXPECT_EQ(p.count(p.sounds(), "5"), 0);
}

TEST(Completion, TheBackButtonActsOnlyOnAReleaseOverItAfterAPress) {
    PuzzleGame p(1, 0);
    auto* button = p.rt().first<GameRoom_BackButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->frameIndex, 2) << "world 1's normal frame";
    ASSERT_EQ(p.script("down 22 25\n"), "");
    // 3 is the pressed frame, which must give way to 2 again once the pointer has left the button.
    EXPECT_EQ(button->frameIndex, 3);
    ASSERT_EQ(p.script("move 200 400\nup\n"), "");
    EXPECT_EQ(button->frameIndex, 2);
    EXPECT_EQ(p.rt().count<LeaveGameRoomAnimation>(), 0) << "slid off: no close";
    ASSERT_EQ(p.script("down 22 25\nup\n"), "");
    EXPECT_EQ(p.rt().count<LeaveGameRoomAnimation>(), 1);
    // One click for two presses: the press that slid off stays silent.
    EXPECT_EQ(p.count(p.sounds(), "1"), 1) << "the click";
}

TEST(Completion, OtherWorldsShowAWhiteNumberAndTheSecondSign) {
    PuzzleGame p(1, 0);
    ASSERT_EQ(Solve(p, {0}), "");
    auto* number = p.rt().first<LevelCompletedNumber>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color, kWhite);
    EXPECT_EQ(p.rt().first<LevelCompletedSign>()->frameIndex, 1);
    // Draws one more frame with the panel open, so that the list searched below belongs to it.
    p.t.frames(1);
    bool drawn = false;
    for (const DrawCommand& c : p.rt().drawList().commands) {
        drawn = drawn || (c.kind == DrawCommand::Kind::Text && c.text == "1");
    }
    EXPECT_TRUE(drawn) << "the level's number, id + 1";
}

TEST(Completion, ABlockStillHeldWhenTheLevelSolvesIsPutDownOnItsPlace) {
    PuzzleGame p(0, 1);
    int margin = p.g().solutionLeftMarginInTiles;
    ASSERT_EQ(
        p.script(p.dragTo(0, margin, 0) + "wait 30\n" + p.dragTo(1, margin + 1, 0) + "wait 30\n"),
        "");
    // The last block goes in; while its part shrinks the first one is picked up again. On
    // the board's top row the lift cannot raise it, so it still lies on the silhouette.
    Block& held = p.block(0);
    ASSERT_EQ(p.script(p.dragTo(2, margin + 2, 0, 1) + "down " + std::to_string(held.x) + " " +
                       std::to_string(held.y) + "\n"),
              "");
    ASSERT_EQ(p.g().selectedBlock, held.id());
    ASSERT_GT(FramesUntil(p, [&] { return p.g().steeringEnabled == 0; }), 0);
    EXPECT_EQ(p.g().selectedBlock, held.id()) << "solved with the block still held";
    // In this frame the block is taken out of the hand although the pointer is still down.
    p.t.frames(1);
    EXPECT_EQ(p.g().selectedBlock, kNoEntity);
    EXPECT_EQ(held.tilePosX, margin);
    // 5 is the depth of a block at rest; a held one lies at 2.
    EXPECT_EQ(held.depth, 5);
    // The late release finds no block selected and must not complete the level again, so the sound
    // count stays at 1.
    ASSERT_EQ(p.script("up\nwait 5\n"), "");
    EXPECT_EQ(p.count(p.sounds(), "5"), 1);
}

// The last block goes in; while its part shrinks a placed block is lifted off the silhouette,
// held there until the part has gone, and put back: that placement completes the level.
TEST(Completion, ABlockPutBackAfterTheLastPartHasGoneCompletesTheLevel) {
    PuzzleGame p(0, 1);
    int margin = p.g().solutionLeftMarginInTiles;
    ASSERT_EQ(Solve(p, {0, 1}), "");
    Block& lifted = p.block(0);
    auto at = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
    // A held block is shifted from the finger by SelectedBlock_yTranslation; taking that off gives
    // the pointer height that puts it back on row 0.
    double backY = p.cellY(0) - p.g().SelectedBlock_yTranslation;
    // Row 8 is clear of the silhouette and 40 frames outlast the shrinking part, so the part goes
    // while this block is away.
    ASSERT_EQ(p.script(p.dragTo(2, margin + 2, 0, 1) + "down " + at(lifted.x, lifted.y) +
                       "\nmove " + at(lifted.x, p.cellY(8)) + "\nwait 40\n"),
              "");
    ASSERT_EQ(p.stripe().activeStripePartId, kNoEntity) << "the last part has gone";
    // The end of the last part did not complete the level, which leaves the put-back below as the
    // only thing that can.
    ASSERT_EQ(p.g().steeringEnabled, 1) << "with a block off the silhouette";
    ASSERT_EQ(p.script("move " + at(p.cellX(margin), backY) + "\nup\nwait 2\n"), "");
    EXPECT_EQ(lifted.tilePosY, 0);
    EXPECT_EQ(p.g().steeringEnabled, 0);
    EXPECT_EQ(p.count(p.sounds(), "5"), 1) << "the level-solved sound";
    EXPECT_EQ(p.rt().count<LevelCompletedPanelController>(), 1);
    // Moving a block within the solved picture does not complete it a second time.
    ASSERT_EQ(p.script("down " + at(lifted.x, lifted.y) + "\nup\nwait 2\n"), "");
    // Still the one sound from the first completion.
    EXPECT_EQ(p.count(p.sounds(), "5"), 1);
}

TEST(Completion, EntryFromTheMenusUsesTheColourFadeOutsideWorldZero) {
    PuzzleGame white(0, 0);
    PuzzleGame red(1, 0);
    // The fades have ended by now; what counts is the fade each screen opened with.
    EXPECT_EQ(white.rt().count<EnterGameRoomFromLevelSelectionAnimation>(), 0);
    // This game is stopped as soon as its screen is up, while the opening fade still exists and
    // can be counted.
    testing::TestGame t(SystemInfo{}, TESSERA_TEST_FIXTURES_DIR "/puzzle", std::make_pair(1, 0));
    t.start();
    ASSERT_TRUE(t.runUntilScreen("game"));
    EXPECT_EQ(t.rt().count<EnterGameRoomFromLevelSelectionAnimation>(), 1);
    EXPECT_EQ(t.rt().backgroundColor(), (Color{235, 68, 68}));
}

}  // namespace
}  // namespace tessera
