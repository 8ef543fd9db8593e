/*
 * Checks that a data reset brings both memory and the save folder back to what a first start
 * leaves, called directly and through the on-screen button. Each test builds a stage whose
 * progress and preferences differ from the defaults, triggers or withholds the reset, and asks one
 * predicate about the result. Each pointer event runs in a frame of its own, so the button sees
 * press, slide and release one after another.
 */
#include <gtest/gtest.h>

#include "runtime/Runtime.hpp"
#include "save/Progress.hpp"
#include "save/Reset.hpp"
#include "save/UserPreferences.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

constexpr const char* kFreshBasic = "1|111000 0|111 0|1110 0|11100";

// A game on the main menu with progress made, the sound off and the game rated, and the reset
// button (200 x 64, centred) at (240, 400).
struct ResetStage {
    ResetStage() {
        s.start();
        EXPECT_TRUE(s.runUntilScreen(kMainMenuScreen));
        // From 111000 the solves give 211100, 221110, 222111 and 222211; the third makes 3 of 6
        // solved, which also opens world 1.
        for (int level : {0, 1, 2, 3}) {
            s.solve(0, level);
        }
        UserPreferences& prefs = *s.g().userPreferences;
        prefs.sound = 0;
        prefs.game_rated = 1;
        prefs.world_selection_page_current_pivot_site_id = IniNumber(3);
        SaveUserPreferences(s.game);
        button = s.rt().create<ClearDataButton>(240, 400).id();
    }
    void pointer(double x, double y, bool down) { s.frames(1, TestRuntime::pointer(x, y, down)); }
    int frame() { return s.rt().get<ClearDataButton>(button)->currentFrame(); }
    // The preferences file has to be absent, not rewritten with defaults, while the progress file
    // has to exist again with the fresh tree.
    bool wasReset() {
        const UserPreferences& prefs = *s.g().userPreferences;
        return DescribeProgress(s.g()) == kFreshBasic && prefs.sound == 1 &&
               prefs.game_rated == 0 &&
               prefs.world_selection_page_current_pivot_site_id.text() == "0" &&
               !s.hasFile(kPreferencesFile) && s.progressText() == SavedProgressText(kFreshBasic);
    }

    SaveGame s;
    EntityId button = kNoEntity;
};

TEST(Reset, ClearDataStartsOverAsOnAFirstStart) {
    ResetStage r;
    ASSERT_EQ(DescribeProgress(r.s.g()), "1|222211 1|111 0|1110 0|11100");
    ASSERT_FALSE(r.wasReset());
    ClearData(r.s.game);
    EXPECT_TRUE(r.wasReset());
    ClearData(r.s.game);  // with no files to delete
    EXPECT_TRUE(r.wasReset());
}

TEST(Reset, ButtonResetsOnAReleaseAfterAPressOnIt) {
    ResetStage r;
    r.pointer(240, 400, true);
    EXPECT_EQ(r.frame(), 1);
    EXPECT_FALSE(r.wasReset());
    // The button spans x 140 to 340 and y 368 to 432, so this release is still on it, though away
    // from the press.
    r.pointer(300, 410, false);
    EXPECT_EQ(r.frame(), 0);
    EXPECT_TRUE(r.wasReset());
    EXPECT_TRUE(r.s.journal().history(Journal::kSounds).empty());
}

TEST(Reset, ButtonIgnoresPressesThatStartOrEndElsewhere) {
    ResetStage r;
    // Pressed elsewhere and slid onto the button.
    r.pointer(240, 600, true);
    r.pointer(240, 400, true);
    EXPECT_EQ(r.frame(), 0);
    r.pointer(240, 400, false);
    // Pressed on the button, slid off and released elsewhere.
    r.pointer(240, 400, true);
    // y 500 lies below the button's lower edge at 432.
    r.pointer(240, 500, true);
    EXPECT_EQ(r.frame(), 0);
    r.pointer(240, 500, false);
    EXPECT_FALSE(r.wasReset());
    EXPECT_EQ(DescribeProgress(r.s.g()), "1|222211 1|111 0|1110 0|11100");
}

}  // namespace
}  // namespace tessera::testing
