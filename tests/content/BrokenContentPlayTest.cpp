/*
 * Plays whole games on a content folder with faults in it and checks that the player can still get
 * in and out of a level. Each game starts directly in one level, runs until the game screen is up,
 * and is then judged by its screen name and by what the journal recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/content/ContentGame.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::FixtureDir;
using testing::TestGame;

// Compares whole lines, so a change in the wording of a report fails the tests that quote it.
bool Logged(TestGame& game, const std::string& line) {
    const auto& log = game.journal().history(Journal::kLog);
    return std::find(log.begin(), log.end(), line) != log.end();
}

// The game screen opens on broken levels, says what is wrong and lets the player leave.
TEST(BrokenContentPlayTest, BrokenLevelsOpenAndCanBeLeft) {
    for (int level : {0, 1}) {
        SCOPED_TRACE("level " + std::to_string(level));
        TestGame game(SystemInfo{}, FixtureDir("broken"), std::pair{0, level});
        game.start();
        ASSERT_TRUE(game.runUntilScreen("game"));
        EXPECT_EQ(game.script("wait 60\nback\nwait 60\n"), "");
        EXPECT_EQ(game.rt().screenName(), "level_selection");
        // The shape file is at fault here, not the level, so the same line is expected whichever
        // level was opened.
        EXPECT_TRUE(Logged(game,
                           "block_shapes.ini: [block_1] shape has 3 digits, not "
                           "shape_size x shape_size = 4; the shape is left out"));
    }
}

TEST(BrokenContentPlayTest, ReportsTheSilhouetteTheMissingShapeAndTheColour) {
    TestGame silhouette(SystemInfo{}, FixtureDir("broken"), std::pair{0, 0});
    silhouette.start();
    ASSERT_TRUE(silhouette.runUntilScreen("game"));
    EXPECT_TRUE(Logged(silhouette,
                       "levels.ini: [level_0_0] solution has 7 digits, not a "
                       "multiple of solutionWidth 4; the level has no tiles"));

    TestGame blocks(SystemInfo{}, FixtureDir("broken"), std::pair{0, 1});
    blocks.start();
    ASSERT_TRUE(blocks.runUntilScreen("game"));
    EXPECT_TRUE(Logged(blocks, "levels.ini: [block_0_1_1] color_r is missing; no colour"));
    const auto& boxes = blocks.journal().history(Journal::kMessageBoxes);
    // Shape 1 is the one left out for having 3 digits instead of 4, so the block that asks for it
    // finds nothing. The count of 1 also rules out a repeated box.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(),
                         "GetShapeTransferObj: Nie znaleziono ksztaltu o id = 1. Sprawdz, czy "
                         "ksztalt o tym id znajduje sie w block_shapes.ini"),
              1);
}

}  // namespace
}  // namespace tessera
