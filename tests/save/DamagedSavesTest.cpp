#include <gtest/gtest.h>

#include "menus/LevelSelection.hpp"
#include "runtime/AtomicFile.hpp"
#include "save/Progress.hpp"
#include "save/SaveFiles.hpp"
#include "save/UserPreferences.hpp"
#include "startup/Settings.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

// The "basic" content has worlds of 6, 3, 4 and 5 levels.
constexpr const char* kNoFile = "<none>";
const std::string kMark = "\xEF\xBB\xBF";

// A hand-written progress file without one section (its header and its state line).
std::string Without(std::string text, const std::string& section) {
    std::size_t at = text.find("[" + section + "]\n");
    EXPECT_NE(at, std::string::npos) << section;
    std::size_t end = text.find('\n', text.find('\n', at) + 1);
    return text.erase(at, end + 1 - at);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string Damaged(const std::string& fileName) {
    return fileName + kDamagedCopySuffix;
}

struct Case {
    const char* name;
    std::string progress;     // the progress file before the start, or kNoFile
    std::string preferences;  // the preferences file before the start, or kNoFile
    const char* shown;        // the progress after start-up, as the level lists show it
    const char* prefsShown;   // "<sound> <rated> <pivot>"
    bool progressDamaged;     // one note in the log, the original kept aside, the file repaired
    bool prefsDamaged;
};

void WriteOrRemove(SaveGame& s, const char* name, const std::string& text) {
    if (text != kNoFile) {
        s.saves.write(name, text);
    }
}

// What the player finds after a start with these files, what is saved, what the log says,
// and that a later save and start give the same again.
void ExpectStart(const Case& c) {
    SaveGame s;
    WriteOrRemove(s, kProgressFile, c.progress);
    WriteOrRemove(s, kPreferencesFile, c.preferences);
    s.startUp();
    EXPECT_EQ(DescribeProgress(s.g()), c.shown);
    EXPECT_EQ(DescribePreferences(s.g()), c.prefsShown);

    // A damaged progress file is replaced at once by the repaired progress; one that is sound
    // (or read through a byte-order mark) is left as it is.
    std::string expected =
        c.progress == kNoFile || c.progressDamaged ? SavedProgressText(c.shown) : c.progress;
    EXPECT_EQ(s.progressText(), expected);
    EXPECT_EQ(s.logLinesAbout(kProgressFile), c.progressDamaged ? 1 : 0);
    EXPECT_EQ(s.logLinesAbout(kPreferencesFile), c.prefsDamaged ? 1 : 0);
    EXPECT_EQ(s.hasFile(Damaged(kProgressFile).c_str()), c.progressDamaged);
    EXPECT_EQ(s.hasFile(Damaged(kPreferencesFile).c_str()), c.prefsDamaged);
    if (c.progressDamaged) {
        EXPECT_EQ(s.saves.read(Damaged(kProgressFile)), c.progress);
    }
    if (c.prefsDamaged) {
        EXPECT_EQ(s.saves.read(Damaged(kPreferencesFile)), c.preferences);
    }

    // The sound switch saves the preferences: what was read is written back as it was.
    SaveUserPreferences(s.game);
    const UserPreferences& prefs = *s.g().userPreferences;
    EXPECT_EQ(
        s.saves.read(kPreferencesFile),
        SavedPreferencesText(prefs.sound, prefs.world_selection_page_current_pivot_site_id.text(),
                             prefs.game_rated));

    // Load, save, load: the same progress as the first load, with nothing more to say.
    SaveGameProgress(s.game);
    std::string progressSaved = s.progressText();
    std::string prefsSaved = s.saves.read(kPreferencesFile);
    s.journal().clearHistory();
    InitGlobals(s.game);
    EXPECT_EQ(DescribeProgress(s.g()), c.shown);
    EXPECT_EQ(DescribePreferences(s.g()), c.prefsShown);
    EXPECT_EQ(s.progressText(), progressSaved);
    EXPECT_EQ(s.saves.read(kPreferencesFile), prefsSaved);
    EXPECT_EQ(s.logLinesAbout(kProgressFile) + s.logLinesAbout(kPreferencesFile), 0);
}

TEST(DamagedSaves, WhatCanBeReadIsKept) {
    const std::string played = HandWrittenProgress("1|222211 1|111 1|1110 0|11100");
    const std::string allOfWorld0 = HandWrittenProgress("2|222222 2|222 1|2211 1|11100");
    const std::string started = HandWrittenProgress("1|211100 0|111 0|1110 0|11100");
    const std::string threeSolved = HandWrittenProgress("1|222110 1|111 0|1110 0|11100");
    const Case cases[] = {
        // The level is made as a first start makes it (open: one of the first three); the
        // solved ones after it stay solved.
        {"a level section missing in the middle", Without(played, "level_0_2"), kNoFile,
         "1|221211 1|111 1|1110 0|11100", "1 0 0", true, false},
        {"a world section missing in the middle", Without(allOfWorld0, "world_1"), kNoFile,
         "2|222222 2|222 1|2211 1|11100", "1 0 0", true, false},
        {"the first world section missing", Without(started, "world_0"), kNoFile,
         "1|211100 0|111 0|1110 0|11100", "1 0 0", true, false},
        // Its key belongs to no section: level_0_2 stays solved, level_0_3 is made anew (open,
        // as the level after a solved one).
        {"a header without its bracket", Replaced(threeSolved, "[level_0_3]", "[level_0_3"),
         kNoFile, "1|222110 1|111 0|1110 0|11100", "1 0 0", true, false},
        {"a header without its opening bracket",
         Replaced(threeSolved, "[level_0_3]\nstate = 1", "level_0_3]\nstate = 0"), kNoFile,
         "1|222110 1|111 0|1110 0|11100", "1 0 0", true, false},
        // Sections that are not taken up are not written back, so a later content with more
        // levels or worlds cannot take them for real records.
        {"stale sections beyond the content",
         started + "[level_0_9]\nstate = 2\n[world_5]\nstate = 1\n[level_5_0]\nstate = 2\n" +
             "[level_1_x]\nstate = 2\n",
         kNoFile, "1|211100 0|111 0|1110 0|11100", "1 0 0", true, false},
        // A crash can leave a run of zero bytes in a file: the sections after it are kept.
        {"zero bytes in a comment",
         Replaced(played, "[level_0_2]", "; note" + std::string(3, '\0') + "\n[level_0_2]"),
         kNoFile, "1|222211 1|111 1|1110 0|11100", "1 0 0", true, false},
        {"keys before the first header and nothing else", "state = 2\n", kNoFile,
         "1|111000 0|111 0|1110 0|11100", "1 0 0", true, false},
        {"nothing readable", "\x01\x02[[[\n=\n", "\x01garbage\n", "1|111000 0|111 0|1110 0|11100",
         "1 0 0", true, true},
        {"byte-order marks", kMark + played, kMark + "[Sound_Music]\nsound=0\n",
         "1|222211 1|111 1|1110 0|11100", "0 0 0", false, false},
        {"huge numbers kept exactly", kNoFile,
         "[RoomSpecific]\nworld_selection_page_current_pivot_site_id = "
         "123456789012345678901234567890\n[Monetization]\ngame_rated = 1\n",
         "1|111000 0|111 0|1110 0|11100", "1 1 123456789012345678901234567890", false, false},
        {"a whole number just past a double's precision", kNoFile,
         "[RoomSpecific]\nworld_selection_page_current_pivot_site_id=-9007199254740993\n",
         "1|111000 0|111 0|1110 0|11100", "1 0 -9007199254740993", false, false},
        {"a state far out of range",
         Replaced(started, "[level_0_0]\nstate = 2",
                  "[level_0_0]\nstate = 99999999999999999999999"),
         kNoFile, "1|211100 0|111 0|1110 0|11100", "1 0 0", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectStart(c);
    }
}

// The level list of world 0 after a start with a level section missing in the middle: the
// solved levels after the gap show as solved.
TEST(DamagedSaves, TheLevelListShowsWhatWasKept) {
    SaveGame s;
    s.writeProgress(Without(HandWrittenProgress("1|222211 1|111 1|1110 0|11100"), "level_0_2"));
    s.start();
    ASSERT_TRUE(s.runUntilScreen(kMainMenuScreen));
    ASSERT_EQ(s.script("wait 130\ndown 240 571\nup\nwait 30\ndown 240 100\nup\nwait 30\n"), "");
    ASSERT_EQ(s.rt().screenName(), "level_selection");
    std::string shown;
    for (const LevelPanel* panel : s.rt().all<LevelPanel>()) {
        shown += std::to_string(panel->levelState);
    }
    EXPECT_EQ(shown, "221211");
}

// Content files are read through a byte-order mark too: here it stands right before the first
// level's header.
TEST(DamagedSaves, ContentAfterAByteOrderMarkIsRead) {
    TempDir data;
    std::string levels;
    ASSERT_TRUE(
        ReadWholeFile(std::string(TESSERA_TEST_FIXTURES_DIR) + "/save/basic/levels.ini", &levels));
    data.write("levels.ini", kMark + levels.substr(levels.find('[')));
    TestGame t(SystemInfo{}, data.path().string());
    LoadGameProgress(t.game);
    EXPECT_EQ(DescribeProgress(t.g()), "1|111000 0|111 0|1110 0|11100");
}

}  // namespace
}  // namespace tessera::testing
