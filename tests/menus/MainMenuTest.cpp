#include <gtest/gtest.h>

#include "menus/Background.hpp"
#include "menus/MainMenu.hpp"
#include "save/UserPreferences.hpp"
#include "tests/menus/MenuHarness.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

TEST(MainMenu, FirstVisitPlaysTheTitleAndFadesTheButtonsIn) {
    MenuGame m;
    EXPECT_EQ(m.rt().count<EnterMainMenuFirstTimeAnimation>(), 1);
    EXPECT_EQ(m.rt().count<EnterRoomAnimation>(), 0);
    Title& title = m.one<Title>();
    ButtonPlay& play = m.one<ButtonPlay>();
    ButtonSound_OnOff& sound = m.one<ButtonSound_OnOff>();
    EXPECT_EQ(m.g().titleAnimationPlayed, 1);
    EXPECT_EQ(title.x, 240);
    EXPECT_EQ(title.y, 427);
    EXPECT_EQ(play.y, 427 + 144);
    EXPECT_EQ(sound.x, 480 - 22);
    EXPECT_EQ(sound.y, 22);
    EXPECT_TRUE(m.rt().vectorAntialiasing());
    EXPECT_EQ(m.rt().vectorAntialiasingLevel(), 1);

    // The title waits a frame, then plays at half a frame per frame with the title sound.
    auto& black = m.one<EnterMainMenuFirstTimeAnimation>();
    m.wait(2);
    EXPECT_EQ(m.sounds(0), 1);
    EXPECT_GT(title.frameIndex, 0);
    // Black for 0.05 s before the fade starts.
    EXPECT_EQ(black.Color, kBlack);
    EXPECT_EQ(black.alpha, 1);
    m.wait(1);
    EXPECT_LT(black.alpha, 1);

    // Nothing answers during the first second: the buttons are invisible.
    m.wait(29);
    EXPECT_EQ(play.alpha, 0);
    EXPECT_EQ(sound.alpha, 0);
    m.tap(458, 22);
    m.tap(240, 571);
    m.wait(20);
    EXPECT_EQ(m.screen(), "main_menu");
    EXPECT_EQ(m.g().userPreferences->sound, 1);
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 0);
    // Then both fade in together over a second.
    m.wait(20);
    EXPECT_GT(play.alpha, 0);
    EXPECT_LT(play.alpha, 1);
    EXPECT_EQ(sound.alpha, play.alpha);
    m.wait(60);
    EXPECT_EQ(play.alpha, 1);
    // The title holds its last frame.
    EXPECT_EQ(title.frameIndex, title.frameCount() - 1);
    EXPECT_EQ(title.frameSpeed, 0);
    EXPECT_EQ(m.sounds(0), 1);
}

TEST(MainMenu, LaterVisitShowsEverythingAtOnce) {
    MenuGame m;
    m.toWorldSelection();
    ASSERT_EQ(m.screen(), "world_selection");
    m.run("back\nwait 20\n");
    ASSERT_EQ(m.screen(), "main_menu");
    EXPECT_EQ(m.rt().count<EnterRoomAnimation>(), 1);
    EXPECT_EQ(m.rt().count<EnterMainMenuFirstTimeAnimation>(), 0);
    Title& title = m.one<Title>();
    EXPECT_EQ(title.frameIndex, title.frameCount() - 1);
    EXPECT_EQ(m.one<ButtonPlay>().alpha, 1);
    EXPECT_EQ(m.one<ButtonSound_OnOff>().alpha, 1);
    m.wait(60);
    EXPECT_EQ(m.sounds(0), 1) << "the title sound only on the first visit";
    EXPECT_EQ(title.frameIndex, title.frameCount() - 1);
    EXPECT_EQ(m.rt().count<BackgroundAnimationsController>(), 1);
}

TEST(MainMenu, PlayActsOnAReleaseAfterAPressOnIt) {
    MenuGame m;
    m.wait(130);
    // Pressed, slid off and released elsewhere: nothing.
    m.run("down 240 571\nmove 240 700\nup\nwait 30\n");
    EXPECT_EQ(m.screen(), "main_menu");
    EXPECT_EQ(m.sounds(1), 0);
    // Released over it without a press on it: nothing.
    m.run("down 240 700\nmove 240 571\nup\nwait 30\n");
    EXPECT_EQ(m.screen(), "main_menu");
    // Pressed and released: the click, the leave fade, and world selection 0.28 s later.
    m.tap(240, 571);
    EXPECT_EQ(m.sounds(1), 1);
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 1);
    EXPECT_DOUBLE_EQ(m.one<MainMenuController>().timer(1), 0.28 * 60);
    m.wait(16);
    EXPECT_EQ(m.screen(), "main_menu");
    m.wait(1);
    EXPECT_EQ(m.screen(), "world_selection");
}

TEST(MainMenu, SoundSwitchActsOnThePressAndIsSaved) {
    MenuGame m;
    m.wait(130);
    ButtonSound_OnOff& sound = m.one<ButtonSound_OnOff>();
    EXPECT_EQ(sound.frameIndex, 0);
    m.run("down 458 22\n");
    EXPECT_EQ(m.g().userPreferences->sound, 0);
    EXPECT_EQ(sound.frameIndex, 1);
    m.run("up\n");
    EXPECT_EQ(m.sounds(1), 0) << "the switch makes no click";
    std::string saved = m.t.saves.read(kPreferencesFile);
    EXPECT_NE(saved.find("sound"), std::string::npos);
    // Silent from now on: the play button's click is not heard.
    m.tap(240, 571);
    EXPECT_EQ(m.sounds(1), 0);
    m.wait(20);
    m.run("back\nwait 20\n");
    ASSERT_EQ(m.screen(), "main_menu");
    EXPECT_EQ(m.one<ButtonSound_OnOff>().frameIndex, 1);
    m.tap(458, 22);
    EXPECT_EQ(m.g().userPreferences->sound, 1);
    EXPECT_EQ(m.one<ButtonSound_OnOff>().frameIndex, 0);
}

TEST(MainMenu, BackKeyEndsTheGameShortlyAfterItsRelease) {
    MenuGame m;
    m.run("back\n");
    EXPECT_FALSE(m.rt().ended());
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 0) << "no fade";
    m.wait(2);
    EXPECT_FALSE(m.rt().ended());
    m.wait(1);
    EXPECT_TRUE(m.rt().ended());
}

TEST(MainMenu, BackReleaseWithoutAPressHereIsIgnored) {
    testing::TestGame t;
    t.start();
    FrameInput held;
    held.backDown = true;
    // The key goes down on the loading screen and comes up on the main menu.
    while (t.rt().screenName() != "main_menu") {
        t.frames(1, held);
    }
    t.frames(10, FrameInput{});
    EXPECT_FALSE(t.rt().ended());
}

}  // namespace
}  // namespace tessera
