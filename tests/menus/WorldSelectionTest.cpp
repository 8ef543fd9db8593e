/*
 * Drives the world selection screen through the menus with taps, keys and frame waits, and checks
 * its layout, the choice of a world, a missing name and the ways back to the main menu. Timing
 * matters throughout: a tap changes the panel's fields and plays its sound at once, the leave fade
 * appears a frame later, and the screen changes only about 17 frames after the tap. Waits shorter
 * than that look at the old screen, longer ones at the new one.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "menus/LevelSelection.hpp"
#include "menus/WorldSelection.hpp"
#include "save/Progress.hpp"
#include "tests/menus/MenuHarness.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

TEST(WorldSelection, FirstStartShowsTheFirstWorldOpenAndTheRestLocked) {
    MenuGame m;
    m.toWorldSelection();
    ASSERT_EQ(m.screen(), "world_selection");
    EXPECT_EQ(m.one<WorldSelectionRoomController>().backButtonPressed, 0);
    std::vector<WorldPanel*> panels = m.rt().all<WorldPanel>();
    ASSERT_EQ(panels.size(), LoadWorlds(m.t.game).size());
    ASSERT_GE(panels.size(), 2u);
    int levels = static_cast<int>(LoadLevels(m.t.game, 0).size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panels[i]->worldId, static_cast<int>(i));
        EXPECT_EQ(panels[i]->worldState, i == 0 ? kUnlocked : kLocked);
        EXPECT_EQ(panels[i]->x, 240);
        // Panels are stacked 200 apart from the top, which is why the tests tap at y = 100 for
        // world 0 and at y = 300 for world 1.
        EXPECT_EQ(panels[i]->y, 200.0 * static_cast<double>(i));
        EXPECT_EQ(panels[i]->currentFrame(), static_cast<int>(i));
    }
    EXPECT_EQ(panels[0]->worldName, "WHITE");
    // The open world writes its name and its solved count; a locked one its name and what
    // opens it.
    std::vector<std::string> texts = m.texts();
    // Guards the begin() + 4 below, which needs at least four texts.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(texts.begin(), texts.begin() + 4),
        (std::vector<std::string>{"WHITE", "0/" + std::to_string(levels), "RED",
                                  "solve " + std::to_string(levels - 3) + " more WHITE levels"}));

    // A locked panel ignores taps.
    m.tap(240, 300);
    m.wait(30);
    EXPECT_EQ(panels[1]->clicked, 0);
    EXPECT_EQ(m.sounds(3), 0);
    EXPECT_EQ(m.screen(), "world_selection");
}

TEST(WorldSelection, ChoosingAWorldOpensItsLevels) {
    MenuGame m;
    m.toWorldSelection();
    m.tap(240, 100);
    EXPECT_EQ(m.g().currentWorldId, 0);
    EXPECT_EQ(m.one<WorldPanel>().clicked, 1);
    EXPECT_EQ(m.sounds(3), 1);
    m.wait(1);  // the leave fade starts a frame later
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 1);
    // 0.28 s is 16.8 frames at 60 a second, so 1 + 17 frames are enough for the change.
    m.wait(17);
    EXPECT_EQ(m.screen(), "level_selection");
}

TEST(WorldSelection, TheWorldTappedLastIsOpened) {
    MenuGame m;
    GameProgress_GetWorld(m.t.game, 1)->state = kUnlocked;
    m.toWorldSelection();
    m.tap(240, 100);
    m.wait(5);
    m.tap(240, 300);
    EXPECT_EQ(m.sounds(3), 2);
    EXPECT_EQ(m.g().currentWorldId, 1);
    std::vector<WorldPanel*> panels = m.rt().all<WorldPanel>();
    EXPECT_EQ(panels[0]->clicked, 1);
    EXPECT_EQ(panels[1]->clicked, 1);
    m.wait(1);
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 2);
    // The second choice puts the change off to 0.28 s after it.
    m.wait(15);
    // At least 5 + 1 + 15 = 21 frames have passed since the first tap, so its own change would
    // already have happened. Since the second tap only 16 have passed, and the 2 more below take
    // it beyond 16.8.
    EXPECT_EQ(m.screen(), "world_selection");
    m.wait(2);
    ASSERT_EQ(m.screen(), "level_selection");
    EXPECT_EQ(m.one<LevelSelectionRoom_BackButton>().currentFrame(), 2);
}

TEST(WorldSelection, WorldWithoutANameIsReportedAndStillShown) {
    MenuGame m;
    // Leaves a name for world 0 only. This must come before the screen opens, and gives one
    // message box for each other world.
    m.g().WorldsNames.resize(1);
    m.toWorldSelection();
    const auto& boxes = m.t.journal().history(Journal::kMessageBoxes);
    ASSERT_EQ(boxes.size(), LoadWorlds(m.t.game).size() - 1);
    EXPECT_EQ(boxes[0], "Brak nazwy (global.WorldsNames) dla swiata o id = 1");
    std::vector<WorldPanel*> panels = m.rt().all<WorldPanel>();
    EXPECT_EQ(panels[0]->worldName, "WHITE");
    EXPECT_EQ(panels[1]->worldName, "");
    EXPECT_EQ(panels[1]->worldState, kLocked);
}

TEST(WorldSelection, BackButtonAndBackKeyReturnToTheMainMenu) {
    MenuGame m;
    m.toWorldSelection();
    auto& button = m.one<WorldSelectionRoom_BackButton>();
    EXPECT_EQ(button.x, 22);
    EXPECT_EQ(button.y, 25);
    // Pressed and slid off: back to normal, nothing else.
    m.run("down 22 25\n");
    EXPECT_EQ(button.currentFrame(), 1);
    // The pointer leaves the button before it is released. The 30 frames outlast a change of
    // screen, so a leave started by mistake would show.
    m.run("move 22 400\nup\nwait 30\n");
    EXPECT_EQ(button.currentFrame(), 0);
    EXPECT_EQ(m.screen(), "world_selection");
    EXPECT_EQ(m.sounds(1), 1) << "only the play button's click so far";
    m.tap(22, 25);
    // Sounds are counted over the whole run: one from the play button on the way in, one from this
    // tap.
    EXPECT_EQ(m.sounds(1), 2);
    m.wait(17);
    EXPECT_EQ(m.screen(), "main_menu");

    m.toWorldSelection();
    m.run("back\n");
    m.wait(17);
    EXPECT_EQ(m.screen(), "main_menu");
}

TEST(WorldSelection, BackKeyPressedOnTheMenuAndReleasedHereIsIgnored) {
    MenuGame m;
    m.wait(130);
    FrameInput in;
    // The back key goes down together with the press on the play button, while the main menu is
    // still showing.
    in.backDown = true;
    in.pointerX = 240;
    in.pointerY = 571;
    in.pointerDown = true;
    m.t.frames(1, in);
    // Only the pointer is released. The back key stays down for the 20 frames in which the world
    // selection opens.
    in.pointerDown = false;
    m.t.frames(20, in);
    ASSERT_EQ(m.screen(), "world_selection");
    // The default input lets go of the back key, so this screen sees a release without a press of
    // its own.
    m.t.frames(30, FrameInput{});
    EXPECT_EQ(m.screen(), "world_selection");
    EXPECT_FALSE(m.rt().ended());
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 0);
}

}  // namespace
}  // namespace tessera
