/*
 * Checks what the game derives from the platform kind and display size, and how its loading screen
 * hands over to the next screen. Each test builds a fresh headless TestGame, so no globals or
 * journal entries carry over between cases. Apart from the settings test, each calls start() and
 * then moves time on by whole frames through frames() or script(). Results are read back from the
 * runtime's window, view and draw list, from the globals, and from the journal's histories.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/RoomDimensions.hpp"
#include "runtime/Journal.hpp"
#include "startup/LoadingAhead.hpp"
#include "startup/Settings.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TestGame;

// What is foreseen of the loading screen before the game starts (to paint its logo while
// the window opens) is what the game's loading screen then asks for: the window's size, the
// port space, and the logo it shows.
TEST(LoadingScreen, IsForeseenAsTheGameMakesIt) {
    for (SystemInfo system :
         {SystemInfo{OsKind::Desktop, {480, 854}}, SystemInfo{OsKind::Desktop, {1920, 1080}},
          SystemInfo{OsKind::Android, {1080, 1920}}, SystemInfo{OsKind::Ios, {750, 1334}},
          SystemInfo{OsKind::Tizen, {1280, 720}}}) {
        SCOPED_TRACE(std::string(OsKindName(system.os)) + " " +
                     std::to_string(system.display.width));
        // Worked out from the system alone, before a game exists, so the comparisons below set two
        // separate computations against each other.
        LoadingLogoAhead ahead = LoadingLogoFor(system);
        TestGame t(system);
        t.start();
        // One frame is run so that the draw list searched below holds the first picture.
        t.frames(1);
        ASSERT_EQ(t.rt().screenName(), "loading");
        EXPECT_EQ(ahead.window, t.rt().windowSize());
        EXPECT_EQ(ahead.port, t.rt().portSpaceSize());
        const SpriteInfo* logo = t.rt().assets().sprite(t.game.art.loadingLogo);
        // Stops here on a missing sprite, since the next lines dereference it.
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(ahead.logo.name, logo->name);
        EXPECT_EQ(ahead.logo.width, logo->width);
        EXPECT_EQ(ahead.logo.vector, logo->vector);
        bool drawn = false;
        for (const DrawCommand& c : t.rt().drawList().commands) {
            drawn = drawn ||
                    (c.kind == DrawCommand::Kind::Sprite && c.sprite == t.game.art.loadingLogo);
        }
        EXPECT_TRUE(drawn) << "the first frame shows the logo";
    }
}

TEST(Settings, DependOnThePlatformKind) {
    struct Case {
        OsKind os;
        Size display;
        int displayWidth, displayHeight;
        double bottomMargin;
        int ads, rateApp, analytics;
    };
    // Desktop gets a fixed 480 x 854 whatever its display; the other kinds keep their display as
    // given, even the wide 960 x 540 one.
    for (Case c : {Case{OsKind::Desktop, {1920, 1080}, 480, 854, 100, 0, 1, 0},
                   Case{OsKind::Android, {720, 1280}, 720, 1280, 85, 1, 1, 1},
                   Case{OsKind::Ios, {750, 1334}, 750, 1334, 85, 1, 0, 0},
                   Case{OsKind::WinPhone, {480, 800}, 480, 800, 85, 1, 0, 0},
                   Case{OsKind::Tizen, {960, 540}, 960, 540, 100, 0, 0, 0}}) {
        TestGame t(SystemInfo{c.os, c.display});
        // Called directly and without start(), so the values are seen before a frame has run.
        InitGlobals(t.game);
        const Globals& g = t.g();
        SCOPED_TRACE(std::string(OsKindName(c.os)));
        EXPECT_EQ(g.DisplayWidth, c.displayWidth);
        EXPECT_EQ(g.DisplayHeight, c.displayHeight);
        EXPECT_EQ(g.BoardBottomMargin, c.bottomMargin);
        EXPECT_EQ(g.AdsEnabled, c.ads);
        EXPECT_EQ(g.RateAppPanelEnabled, c.rateApp);
        EXPECT_EQ(g.AnalyticsEnabled, c.analytics);
        EXPECT_EQ(g.TileWidth, 40);
        EXPECT_EQ(g.SelectedBlock_yTranslation, -60);
        EXPECT_EQ(g.GameRoomColors.size(), 6u);
        EXPECT_EQ(g.GameRoomColors[0], g.NonGameRoomBackgroundColor);
        // World ids start at 0, so -1 can't be mistaken for a world.
        EXPECT_EQ(g.currentWorldId, -1);
        EXPECT_FALSE(g.currentLevelColor.has_value());
    }
}

TEST(RoomDimensions, FollowTheDisplaysAspectWithTheDesignWidth) {
    struct Case {
        OsKind os;
        Size display;
        Size window;
        double viewHeight;
    };
    // The height is 480 times the window's height over its width: 480 * 960 / 540 = 853.3 gives
    // 853, and 480 * 2048 / 1536 gives 640. The wide Tizen display gets an upright window, so its
    // view matches that of the 540 x 960 phone.
    for (Case c : {Case{OsKind::Tizen, {960, 540}, {540, 960}, 853},
                   Case{OsKind::Android, {540, 960}, {540, 960}, 853},
                   Case{OsKind::Desktop, {1920, 1080}, {480, 854}, 854},
                   Case{OsKind::Android, {1536, 2048}, {1536, 2048}, 640}}) {
        TestGame t(SystemInfo{c.os, c.display});
        t.start();  // the loading screen sizes its view at once
        EXPECT_EQ(t.rt().windowSize(), c.window);
        const View& v = t.rt().view(0);
        EXPECT_EQ(v.width(), 480);
        EXPECT_EQ(v.height(), c.viewHeight);
        // The port is measured in the view's units, not in window pixels: its right edge is 480
        // even where the window is 540 or 1536 wide.
        EXPECT_EQ(v.port.right, 480);
        EXPECT_EQ(v.port.bottom, c.viewHeight);
    }
}

TEST(LoadingScreen, LeavesOnceOneSecondAfterItOpened) {
    TestGame t;
    t.start();
    // Frame 59 still shows the loading screen and frame 60 the main menu. The 120 frames after
    // that give a repeated departure time to happen. script() returns an error text, so comparing
    // with "" prints the reason when a step fails.
    EXPECT_EQ(t.script("wait 59\nexpect-screen loading\nwait 1\nexpect-screen main_menu\n"
                       "wait 120\nexpect-screen main_menu\n"),
              "");
    const auto& log = t.journal().history(Journal::kLog);
    // The counts catch a second preload or departure, which the screen's name alone would not
    // reveal.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Start textures preloading"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Go to main menu"), 1);
}

TEST(LoadingScreen, PreloadsEveryFrameOfEveryTypesSpriteInTypeOrder) {
    TestGame t;
    t.start();
    t.frames(60);
    const AssetRegistry& assets = t.rt().assets();
    // Appends one "name:frame" entry per frame, counted from 0, in the form the journal records
    // preloads.
    auto frames = [&](SpriteId s, std::vector<std::string>& out) {
        const SpriteInfo* info = assets.sprite(s);
        for (int f = 0; f < info->frameCount; ++f) {
            out.push_back(info->name + ":" + std::to_string(f));
        }
    };
    // Types in ascending number, skipping those without a sprite; then the sprites that no
    // type shows by itself (overlays, marks, the board frame).
    std::vector<std::string> expected;
    // Only the second loop consults this set. A sprite shared by two types is therefore expected
    // twice, once for each type.
    std::set<SpriteId> used;
    for (const auto& [number, type] : t.rt().types()) {
        if (type.sprite != kNoSprite) {
            frames(type.sprite, expected);
            used.insert(type.sprite);
        }
    }
    for (SpriteId s = 0; s < assets.spriteCount(); ++s) {
        if (used.count(s) == 0) {
            frames(s, expected);
        }
    }
    // Compares the whole sequences, so a changed order, a repeat or an extra entry fails too.
    EXPECT_EQ(t.journal().history(Journal::kPreloads), expected);
    EXPECT_EQ(expected.front(), "loading_logo:0");
}

TEST(LoadingScreen, LevelOptionOpensTheGameScreen) {
    // The pair is the world and level to start in. The loading screen still runs its 60 frames,
    // but then leads to the game screen instead of the main menu.
    TestGame t(SystemInfo{}, TESSERA_TEST_FIXTURES_DIR "/puzzle", std::make_pair(0, 1));
    t.start();
    EXPECT_EQ(t.script("wait 60\nexpect-screen game\n"), "");
    EXPECT_EQ(t.g().currentWorldId, 0);
    EXPECT_EQ(t.g().currentLevelId, 1);
}

}  // namespace
}  // namespace tessera
