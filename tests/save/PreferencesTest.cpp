#include <gtest/gtest.h>

#include <filesystem>

#include "core/Screens.hpp"
#include "save/UserPreferences.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

TEST(Preferences, FirstStartHasDefaultsAndWritesNothing) {
    SaveGame s;
    s.start();
    s.frames(2);
    const UserPreferences& prefs = *s.g().userPreferences;
    EXPECT_EQ(prefs.sound, 1);
    EXPECT_EQ(prefs.game_rated, 0);
    EXPECT_EQ(prefs.world_selection_page_current_pivot_site_id.text(), "0");
    EXPECT_FALSE(s.hasFile(kPreferencesFile));
}

// What the file holds, what is read, and what a save then writes back.
TEST(Preferences, ReadsAndWritesBack) {
    struct Case {
        const char* file;
        int sound;
        double pivot;
        int rated;
        const char* pivotText;
        int logLines;
    };
    const Case cases[] = {
        {"[Sound_Music]\nsound=0\n[RoomSpecific]\nworld_selection_page_current_pivot_site_id=12\n"
         "[Monetization]\ngame_rated=1\n",
         0, 12, 1, "12", 0},
        {"[RoomSpecific]\nworld_selection_page_current_pivot_site_id = -4\n", 1, -4, 0, "-4", 0},
        {"[RoomSpecific]\nworld_selection_page_current_pivot_site_id=2.5\n", 1, 2.5, 0, "2.5", 0},
        {"", 1, 0, 0, "0", 0},
        // Odd values: flags count any number but 0 as on; what is not a number is the default.
        {"[Sound_Music]\nsound=7\n[Monetization]\ngame_rated=-3\n", 1, 0, 1, "0", 1},
        {"[Sound_Music]\nsound=abc\n[RoomSpecific]\nworld_selection_page_current_pivot_site_id=x"
         "\n[Monetization]\ngame_rated=1.5\n",
         1, 0, 1, "0", 1},
        {"[Sound_Music]\nsound=0\n[RoomSp", 0, 0, 0, "0", 1},  // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SaveGame s;
        s.saves.write(kPreferencesFile, c.file);
        LoadUserPreferences(s.game);
        const UserPreferences& prefs = *s.g().userPreferences;
        EXPECT_EQ(prefs.sound, c.sound);
        EXPECT_EQ(prefs.world_selection_page_current_pivot_site_id.value(), c.pivot);
        EXPECT_EQ(prefs.game_rated, c.rated);
        EXPECT_EQ(s.logLinesAbout(kPreferencesFile), c.logLines);
        EXPECT_EQ(s.saves.read(kPreferencesFile), c.file) << "loading never writes";
        s.removeProgress();
        std::filesystem::remove(s.saves.file(kPreferencesFile));
        SaveUserPreferences(s.game);
        EXPECT_EQ(s.saves.read(kPreferencesFile),
                  SavedPreferencesText(c.sound, c.pivotText, c.rated));
    }
}

// A preferences file cut short at every byte, as a full disk or a crash of another program
// might leave it: the game reads what is there, keeps every value whose text is there (a number
// cut short is the shorter number), takes the default for the rest, and goes on: the sound
// switch on the main menu still works and saves the values kept.
TEST(Preferences, AFileCutAtAnyByteKeepsWhatIsThere) {
    const std::string pivot = "123456789012345678901234567890";
    const std::string whole = "\xEF\xBB\xBF" + SavedPreferencesText(0, pivot, 1);
    SaveGame s;
    s.start();
    ASSERT_TRUE(s.runUntilScreen(kMainMenuScreen));
    ASSERT_EQ(s.script("wait 130\n"), "");
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const std::string text = whole.substr(0, cut);
        SCOPED_TRACE(::testing::PrintToString(text));
        std::size_t value = text.find("id=");
        std::string digits = value == std::string::npos ? "" : text.substr(value + 3);
        digits = digits.substr(0, digits.find('\n'));
        const std::string pivotKept = digits.empty() ? "0" : digits;
        const int sound = text.find("sound=0") != std::string::npos ? 0 : 1;
        const int rated = text.find("game_rated=1") != std::string::npos ? 1 : 0;
        const std::string kept =
            std::to_string(sound) + " " + std::to_string(rated) + " " + pivotKept;

        s.saves.write(kPreferencesFile, text);
        LoadUserPreferences(s.game);
        EXPECT_EQ(DescribePreferences(s.g()), kept);
        ASSERT_EQ(s.script("down 458 22\nup\nwait 2\n"), "");  // the sound switch
        EXPECT_EQ(s.saves.read(kPreferencesFile),
                  SavedPreferencesText(1 - sound, pivotKept, rated));
    }
}

TEST(Preferences, PlaySoundHonoursTheSwitch) {
    SaveGame s;
    LoadUserPreferences(s.game);
    PlaySound(s.game, 5);
    s.g().userPreferences->sound = 0;
    PlaySound(s.game, 6);
    s.g().userPreferences->sound = 1;
    PlaySound(s.game, 1);
    PlaySound(s.game, kSoundCount);  // the first number past the last sound
    PlaySound(s.game, -1);
    const auto& played = s.journal().history(Journal::kSounds);
    EXPECT_EQ(played, (std::vector<std::string>{std::to_string(s.game.art.sounds[5]),
                                                std::to_string(s.game.art.sounds[1])}));
    EXPECT_EQ(s.logLinesAbout("no sound number"), 2);
}

}  // namespace
}  // namespace tessera::testing
