/*
 * Scripted taps and back keys drive the whole game down the menus and up again, with each
 * expect-screen line stopping the script's run with an error if a step lands elsewhere. World 0
 * and world 1 are played separately because they enter and leave the game with different fades.
 */
#include <gtest/gtest.h>

#include "save/Progress.hpp"
#include "tests/menus/MenuHarness.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

TEST(MenuPlaythrough, FromTheMainMenuToTheFirstLevelAndBackUp) {
    MenuGame m;
    // The tap at 78,130 hits level 0: its panel is centred on x 78 and spans y 90 to 182.
    m.run(R"(
wait 130
down 240 571
up
wait 20
expect-screen world_selection
down 240 100
up
wait 20
expect-screen level_selection
down 78 130
up
wait 20
expect-screen game
wait 60
back
wait 20
expect-screen level_selection
)");
    EXPECT_EQ(m.g().currentWorldId, 0);
    EXPECT_EQ(m.g().currentLevelId, 0);
    // Back from world 0's game screen: the plain fade, and the flag is spent.
    EXPECT_EQ(m.rt().count<EnterLevelSelectionFromGameRoomAnimation>(), 0);
    EXPECT_EQ(m.g().levelSelectionRoomWentFromGameRoom, 0);
    m.run(R"(
wait 20
back
wait 20
expect-screen world_selection
back
wait 20
expect-screen main_menu
)");
    EXPECT_FALSE(m.rt().ended());
    // Three frames is the shortest wait that works; after two the game is still running.
    m.run("back\nwait 3\n");
    EXPECT_TRUE(m.rt().ended());
}

TEST(MenuPlaythrough, WorldColoursCrossFadeBetweenLevelsAndGame) {
    MenuGame m;
    // Must precede the menu visit, since a locked world would not open.
    GameProgress_GetWorld(m.t.game, 1)->state = kUnlocked;
    m.toWorldSelection();
    m.run(R"(
down 240 300
up
wait 20
expect-screen level_selection
down 78 130
up
wait 18
expect-screen game
)");
    // Checked soon after the screen change, while the entry animation still exists.
    EXPECT_EQ(m.rt().count<EnterGameRoomFromLevelSelectionAnimation>(), 1);
    m.run(R"(
wait 60
back
wait 18
expect-screen level_selection
)");
    auto& fade = m.one<EnterLevelSelectionFromGameRoomAnimation>();
    EXPECT_EQ(fade.StartColor, m.g().GameRoomColors[1]);
    EXPECT_EQ(fade.TargetColor, m.g().NonGameRoomBackgroundColor);
    EXPECT_EQ(m.g().levelSelectionRoomWentFromGameRoom, 0);
}

}  // namespace
}  // namespace tessera
