#include <gtest/gtest.h>

#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

// The "basic" content has worlds of 6, 3, 4 and 5 levels.
constexpr const char* kFreshBasic = "1|111000 0|111 0|1110 0|11100";

TEST(ProgressStart, FirstStartCreatesAndSavesAtOnce) {
    struct Case {
        int unlockAll;
        const char* tree;
    };
    for (Case c : {Case{0, kFreshBasic}, Case{1, "1|111111 1|111 1|1111 1|11111"}}) {
        SCOPED_TRACE(c.unlockAll);
        SaveGame s;
        s.g().UnlockAllLevels = c.unlockAll;
        LoadGameProgress(s.game);
        EXPECT_EQ(DescribeProgress(s.g()), c.tree);
        EXPECT_EQ(s.progressText(), SavedProgressText(c.tree));
    }
}

TEST(ProgressStart, StartingTheGameWritesProgressBeforeTheMainMenu) {
    SaveGame s;
    s.start();
    s.frames(1);
    EXPECT_EQ(s.rt().screenName(), kLoadingScreen);
    EXPECT_EQ(s.progressText(), SavedProgressText(kFreshBasic));
    EXPECT_FALSE(s.hasFile(kPreferencesFile));
}

// Each step solves one level, starting from a first start; the file is removed before each
// step so that a save shows as a new file holding the whole tree.
TEST(ProgressSolve, UnlocksAndSavesOnlyOnFirstSolves) {
    struct Step {
        int world;
        int level;
        const char* tree;
        bool saved;
    };
    const Step steps[] = {
        {0, 0, "1|211100 0|111 0|1110 0|11100", true},   // level 3 opens
        {0, 1, "1|221110 0|111 0|1110 0|11100", true},   // level 4 opens
        {0, 0, "1|221110 0|111 0|1110 0|11100", false},  // a replay changes nothing
        {0, 5, "1|221112 1|111 0|1110 0|11100", true},   // 3 of 6 solved: world 1 opens
        {0, 2, "1|222112 1|111 0|1110 0|11100", true},   // no locked level after it
        {0, 3, "1|222212 1|111 0|1110 0|11100", true},
        {0, 4, "2|222222 1|111 0|1110 0|11100", true},  // every level solved
        {2, 1, "2|222222 1|111 0|1211 1|11100", true},  // 1 of 4 solved opens world 3
        {3, 4, "2|222222 1|111 0|1211 1|11102", true},  // the last world: nothing more
        {3, 4, "2|222222 1|111 0|1211 1|11102", false},
    };
    SaveGame s;
    LoadGameProgress(s.game);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.world) + ":" + std::to_string(step.level));
        s.removeProgress();
        s.solve(step.world, step.level);
        EXPECT_EQ(DescribeProgress(s.g()), step.tree);
        EXPECT_EQ(s.hasFile(kProgressFile), step.saved);
        if (step.saved) {
            EXPECT_EQ(s.progressText(), SavedProgressText(step.tree));
        }
    }
}

TEST(ProgressSolve, TwentyLevelWorldOpensTheNextAtSeventeenSolvedInAnyOrder) {
    SaveGame s("twenty");
    s.g().UnlockAllLevels = 1;
    LoadGameProgress(s.game);
    GameProgress_GetWorld(s.game, 1)->state = kLocked;
    const int order[] = {19, 3, 17, 0, 11, 5, 8, 14, 1, 16, 2, 9, 13, 6, 18, 4, 12, 7, 10, 15};
    for (int i = 0; i < 20; ++i) {
        s.solve(0, order[i]);
        int solved = i + 1;
        EXPECT_EQ(GameProgress_GetWorld(s.game, 1)->state, solved >= 17 ? kUnlocked : kLocked)
            << solved;
        EXPECT_EQ(GameProgress_GetWorld(s.game, 0)->state, solved == 20 ? kSolved : kUnlocked)
            << solved;
    }
    EXPECT_EQ(GameProgress_GetCompletedLevelsNumber(s.game, nullptr), 20);
}

TEST(ProgressSolve, UnknownLevelIsIgnoredAndLogged) {
    SaveGame s;
    LoadGameProgress(s.game);
    s.removeProgress();
    s.solve(0, 6);
    s.solve(9, 0);
    EXPECT_EQ(DescribeProgress(s.g()), kFreshBasic);
    EXPECT_FALSE(s.hasFile(kProgressFile));
    EXPECT_EQ(s.logLinesAbout("No progress record"), 2);
}

// Progress read from a file, against the "basic" content. A hand-written file that is left
// alone shows that no save took place.
TEST(ProgressLoad, FileAgainstContent) {
    struct Case {
        const char* name;
        const char* file;
        const char* tree;
        bool saved;
    };
    const Case cases[] = {
        {"matches the content", "1|222100 1|111 0|1110 0|11100", "1|222100 1|111 0|1110 0|11100",
         false},
        // World 1 opens as world 0 has 3 of 6 solved; world 2 opens as world 1 has only 3
        // levels; world 3 stays locked (0 of 4 solved in world 2).
        {"gains worlds 1 to 3, world 0 nearly solved", "1|222100", "1|222100 1|111 1|1110 0|11100",
         true},
        {"gains worlds 1 to 3, world 0 barely started", "1|221100", "1|221100 0|111 1|1110 0|11100",
         true},
        {"more worlds than the content", "2|222222 2|222 2|2222 2|22222 1|2211",
         "2|222222 2|222 2|2222 2|22222 1|2211", false},
        // New levels of a known world: open after a solved level, else by the first-levels rule.
        {"gains levels after an open level", "1|2221 1|111 0|1110 0|11100",
         "1|222100 1|111 0|1110 0|11100", true},
        {"gains levels after a solved level", "1|2222 1|111 0|1110 0|11100",
         "1|222210 1|111 0|1110 0|11100", true},
        {"gains levels in a world with none", "1| 0|111 0|1110 0|11100",
         "1|111000 0|111 0|1110 0|11100", true},
        {"gains levels and worlds", "1|2222", "1|222210 1|111 1|1110 0|11100", true},
        {"loses levels", "1|2222211 1|11100 0|1110 0|11100", "1|2222211 1|11100 0|1110 0|11100",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveGame s;
        std::string file = HandWrittenProgress(c.file);
        s.writeProgress(file);
        LoadGameProgress(s.game);
        EXPECT_EQ(DescribeProgress(s.g()), c.tree);
        EXPECT_EQ(s.progressText() != file, c.saved);
        EXPECT_EQ(s.logLinesAbout(kProgressFile), 0);
        // What was saved reads back as the same tree, with nothing more to add or save.
        std::string saved = s.progressText();
        LoadGameProgress(s.game);
        EXPECT_EQ(DescribeProgress(s.g()), c.tree);
        EXPECT_EQ(s.progressText(), saved);
    }
}

TEST(ProgressLoad, AllWorldsCountIncludesWorldsTheContentLacks) {
    SaveGame s;
    s.writeProgress(HandWrittenProgress("2|222222 2|222 2|2222 2|22222 1|2211"));
    LoadGameProgress(s.game);
    EXPECT_EQ(GameProgress_GetCompletedLevelsNumber(s.game, nullptr), 20);
    EXPECT_EQ(GameProgress_GetCompletedLevelsNumber(s.game, GameProgress_GetWorld(s.game, 4)), 2);
}

TEST(ProgressLoad, ReplayOfLoadedSolvedLevelLeavesTheFileAlone) {
    SaveGame s;
    std::string file = HandWrittenProgress("1|222100 1|111 0|1110 0|11100");
    s.writeProgress(file);
    LoadGameProgress(s.game);
    s.solve(0, 1);
    EXPECT_EQ(s.progressText(), file);
}

}  // namespace
}  // namespace tessera::testing
