#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Preferences, PlaySoundHonoursTheSwitch) {
    SaveGame s;
    LoadUserPreferences(s.game);
    PlaySound(s.game, 5);
    s.g().userPreferences->sound = 0;
    PlaySound(s.game, 6);
    s.g().userPreferences->sound = 1;
    PlaySound(s.game, 1);
    PlaySound(s.game, 7);
    PlaySound(s.game, -1);
    const auto& played = s.journal().history(Journal::kSounds);
    EXPECT_EQ(played, (std::vector<std::string>{std::to_string(s.game.art.sounds[5]),
                                                std::to_string(s.game.art.sounds[1])}));
    EXPECT_EQ(s.logLinesAbout("no sound number"), 2);
}

}  // namespace
}  // namespace tessera::testing
