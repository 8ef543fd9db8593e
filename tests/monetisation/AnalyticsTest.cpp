/*
 * Checks analytics by what reaches the events file in the save folder and the journal. On Android
 * each event becomes one line of the file and one journal entry after the entry for the start-up.
 * The other systems leave both untouched, and a file that can't be written must not stop the
 * events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "monetisation/Analytics.hpp"
#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

// A file that can't be opened gives an empty list, the same as an empty file.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Analytics, EachEventIsALineOfTheEventsFile) {
    MonetisationStage s(OsKind::Android);
    Analytics_Create(s.game);
    Analytics_SendEvent(s.game, "GameProgress", "LevelCompleted");
    // Tab and newline separate fields and events in the file, so both must come out as spaces for
    // the event to stay on one line.
    Analytics_SendEvent(s.game, "Menu", "Odd\tname\n");
    auto lines = Lines(s.game.saveFile("analytics_events.log"));
    ASSERT_EQ(lines.size(), 2u);
    // The whole line has to match, and neither field may hold a tab, so a stray separator fails
    // the test.
    std::regex format(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\t([^\t]*)\t([^\t]*))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, format)) << lines[0];
    EXPECT_EQ(m[1], "GameProgress");
    EXPECT_EQ(m[2], "LevelCompleted");
    ASSERT_TRUE(std::regex_match(lines[1], m, format)) << lines[1];
    EXPECT_EQ(m[2], "Odd name ");
    EXPECT_EQ(s.history(Journal::kAnalytics).front(), "init UA-00000000-1 0");
}

TEST(Analytics, OffOnEveryOtherSystem) {
    for (OsKind os : {OsKind::Ios, OsKind::WinPhone, OsKind::Tizen, OsKind::Desktop}) {
        MonetisationStage s(os);
        Analytics_Create(s.game);
        Analytics_SendEvent(s.game, "GameProgress", "LevelCompleted");
        EXPECT_FALSE(std::filesystem::exists(s.game.saveFile("analytics_events.log")))
            << OsKindName(os);
        EXPECT_TRUE(s.history(Journal::kAnalytics).empty()) << OsKindName(os);
    }
}

TEST(Analytics, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    TempDir dir;
    // An ordinary file stands where the save folder should be, so nothing can be created inside
    // it.
    std::string notAFolder = dir.write("save", "");
    MonetisationStage s(OsKind::Android, notAFolder);
    Analytics_Create(s.game);
    Analytics_SendEvent(s.game, "GameProgress", "LevelCompleted");
    Analytics_SendEvent(s.game, "GameProgress", "LevelCompleted");
    int failures = 0;
    for (const std::string& line : s.history(Journal::kLog)) {
        failures += line.rfind("analytics: could not write", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(failures, 1);
    // The start-up entry and both events: the journal gets them although the file doesn't.
    EXPECT_EQ(s.history(Journal::kAnalytics).size(), 3u);
}

}  // namespace
}  // namespace tessera::testing
