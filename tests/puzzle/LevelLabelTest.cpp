/*
 * Checks the texts that tell the player which level this is: the label above the board during
 * play, and the picture's name under the sign once the level is solved. The second part solves the
 * level with real hints and waits for the sign to settle.
 */
#include <gtest/gtest.h>

#include "puzzle/Completion.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/WhereAmI.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;

constexpr Color kDarkInk{46, 64, 82};

TEST(LevelLabel, NamesTheWorldAndTheLevelInAnInkThatReadsOnTheWorld) {
    struct Case {
        int world, level;
        const char* text;
        Color ink;
    };
    // The number shown is one more than the level index, so level 2 reads "WHITE 3".
    for (Case c : {Case{0, 0, "WHITE 1", kDarkInk}, Case{0, 2, "WHITE 3", kDarkInk},
                   Case{1, 0, "RED 1", kWhite}}) {
        SCOPED_TRACE(c.text);
        PuzzleGame p(c.world, c.level);
        auto* label = p.rt().first<GameRoom_LevelLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(label->color, c.ink);
        EXPECT_EQ(label->x, 240) << "centred";
        EXPECT_EQ(label->y, p.g().BackButton_PosY) << "level with the back button";
        EXPECT_LT(label->y + 20, p.g().BoardTopLeftCorner_Y) << "above the board";
    }
}

// Solves the level with hints and runs until the completed sign has faded in (a second).
void SolveAndShowTheSign(PuzzleGame& p) {
    // The count is tested first, because the controller is dereferenced right after it.
    for (int i = 0; i < 4 && p.rt().count<LevelController>() == 1 &&
                    p.rt().first<LevelController>()->levelCompleted == 0;
         ++i) {
        ASSERT_EQ(p.script("key H\nwait 40\n"), "");
    }
    // Advances frame by frame, so the fade below is timed from the sign's first frame.
    for (int f = 0; f < 200 && p.rt().count<LevelCompletedSign>() == 0; ++f) {
        p.t.frames(1);
    }
    ASSERT_EQ(p.script("wait 62\n"), "");
}

TEST(LevelLabel, TheSolvedPictureIsNamedUnderTheCompletedSign) {
    PuzzleGame named(0, 0);
    SolveAndShowTheSign(named);
    auto* sign = named.rt().first<LevelCompletedSign>();
    auto* name = named.rt().first<LevelCompletedName>();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "two squares");
    EXPECT_EQ(name->x, sign->x);
    // A larger y is lower on the screen.
    EXPECT_GT(name->targetYPos, sign->targetYPos + 40) << "below the sign";
    EXPECT_LE(name->targetYPos, named.rt().view(0).height() - 16) << "on the screen";
    EXPECT_EQ(name->alpha, 1) << "faded in with the sign";
    EXPECT_EQ(name->y, name->targetYPos);

    PuzzleGame unnamed(0, 1);
    SolveAndShowTheSign(unnamed);
    // With the sign up, the missing name cannot be blamed on an unsolved level.
    EXPECT_EQ(unnamed.rt().count<LevelCompletedSign>(), 1);
    EXPECT_EQ(unnamed.rt().count<LevelCompletedName>(), 0) << "a level without a name shows none";
}

}  // namespace
}  // namespace tessera
