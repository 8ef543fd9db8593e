#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "save/Progress.hpp"
#include "save/SaveFiles.hpp"
#include "save/UserPreferences.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFreshBasic = "1|111000 0|111 0|1110 0|11100";

// A link planted where an older build put its temporary file (the file's name, ".tmp." and the
// process id) must not redirect the save: the save never writes through a link, and the saved
// file is a file of its own.
TEST(SavingSafely, APlantedLinkIsNeverWrittenThrough) {
    SaveGame s;
    TempDir elsewhere;
    std::string outside = elsewhere.write("outside.txt", "not the game's");
    std::string planted = s.saves.file(kProgressFile) + ".tmp." + std::to_string(::getpid());
    fs::create_symlink(outside, planted);
    s.startUp();
    EXPECT_EQ(elsewhere.read("outside.txt"), "not the game's");
    EXPECT_EQ(fs::symlink_status(s.saves.file(kProgressFile)).type(), fs::file_type::regular);
    EXPECT_EQ(s.progressText(), SavedProgressText(kFreshBasic));
    EXPECT_TRUE(fs::is_symlink(planted)) << "not ours: left alone";
}

// Start-up removes the temporary files that killed saves of this game left, and nothing else.
TEST(SavingSafely, StartUpRemovesOnlyTheGamesLeftoverTemporaryFiles) {
    SaveGame s;
    TempDir elsewhere;
    const std::vector<std::string> ours = {
        "game_progress_new.ini.tmp.4242",  // an older build's name
        "game_progress_new.ini.tmp.aZ09xy",
        "user_preferences_new.ini.tmp.QWERTY",
        "game_progress_new.ini.damaged.tmp.abc123",
    };
    const std::vector<std::string> others = {
        "game_progress_new.ini.tmp.",
        "game_progress_new.ini.tmp.ab-cd",
        "other_game.ini.tmp.abcdef",
        "game_progress_new.ini.bak",
        "notes.txt",
        "xgame_progress_new.ini.tmp.abcdef",
        "user_preferences_new.ini.tmp.sub/inside.txt",  // a folder of that name
    };
    for (const std::string& name : ours) {
        s.saves.write(name, "left by a killed save");
    }
    for (const std::string& name : others) {
        s.saves.write(name, "someone else's");
    }
    fs::create_symlink(elsewhere.write("target", "x"),
                       s.saves.path() / "user_preferences_new.ini.tmp.link01");
    s.startUp();
    for (const std::string& name : ours) {
        EXPECT_FALSE(fs::exists(s.saves.path() / name)) << name;
    }
    for (const std::string& name : others) {
        EXPECT_EQ(s.saves.read(name), "someone else's") << name;
    }
    EXPECT_TRUE(fs::is_symlink(s.saves.path() / "user_preferences_new.ini.tmp.link01"));
    EXPECT_EQ(s.logLinesAbout("Removed 4 temporary file(s) left by interrupted saves"), 1);
    EXPECT_EQ(elsewhere.read("target"), "x");
}

// The window writes its saves in the background. A first start's progress, and the solves
// after it, end as saves written at once do, with the same log; cleaning a start-up's
// leftovers while a save is under way does not take its temporary file for one.
TEST(SavingSafely, SavesInTheBackgroundEndAsSavesAtOnce) {
    SaveGame atOnce;
    atOnce.startUp();
    atOnce.solve(0, 0);
    atOnce.solve(0, 1);

    SaveGame s;
    s.game.ini.saveInBackground();
    s.startUp();
    RemoveLeftoverTemporaryFiles(s.game);
    EXPECT_EQ(s.progressText(), SavedProgressText(kFreshBasic));
    s.solve(0, 0);
    s.solve(0, 1);
    RemoveLeftoverTemporaryFiles(s.game);
    EXPECT_EQ(s.progressText(), atOnce.progressText());
    EXPECT_EQ(FilesIn(s.saves.path()), FilesIn(atOnce.saves.path()));
    EXPECT_EQ(s.journal().history(Journal::kLog), atOnce.journal().history(Journal::kLog));
}

// The saves of one round of the crash test: version k of each file. The first two levels'
// states follow the two low bits of k, so every version of the progress file differs from the
// two before it. More solved levels would break the opening rules (three solved of the first
// world's six open the next world), and the next load would rightly repair such a file: a
// child that got to save many times before its kill would then fail the test for no fault.
constexpr int kVersionBits = 2;

void SetProgressVersion(Globals& g, int k) {
    int bit = 0;
    for (const auto& world : g.gameProgress->worldsProgress) {
        for (const auto& level : world->levelsProgress) {
            bool solved = bit < kVersionBits && ((k >> bit) & 1) != 0;
            level->state = solved ? kSolved : kUnlocked;
            ++bit;
        }
    }
}

std::string ProgressVersion(Globals& g, int k) {
    SetProgressVersion(g, k);
    return SavedProgressText(DescribeProgress(g));
}

std::string PreferencesVersion(int k) {
    return SavedPreferencesText(1, std::to_string(k), 0);
}

struct Announcement {
    int file;  // 0: progress, 1: preferences
    int version;
};

void Announce(int fd, const Announcement& a) {
    if (::write(fd, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) {
        ::_exit(1);
    }
}

// Saves both files again and again, saying which version it is about to write before each
// save, until it is killed.
[[noreturn]] void SaveUntilKilled(SaveGame& s, int announce) {
    for (int k = 1;; ++k) {
        Announcement a{0, k % (1 << 18)};
        Announce(announce, a);
        SetProgressVersion(s.g(), a.version);
        SaveGameProgress(s.game);
        a = {1, k};
        Announce(announce, a);
        s.g().userPreferences->world_selection_page_current_pivot_site_id = IniNumber(k);
        SaveUserPreferences(s.game);
    }
}

double CrashTestSeconds() {
    const char* set = std::getenv("TESSERA_CRASH_TEST_SECONDS");
    return set != nullptr ? std::atof(set) : 4.0;
}

// SIGKILL at random moments of repeated saves: afterwards each file is, byte for byte, the one
// before the interrupted save or the one it was writing, it loads without a note, and the
// next start-up clears the temporary file the kill left.
TEST(SavingSafely, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
    SaveGame s;
    LoadUserPreferences(s.game);
    LoadGameProgress(s.game);
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int rounds = 0;
    int leftovers = 0;
    int newVersions = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(CrashTestSeconds());
    while (std::chrono::steady_clock::now() < end || rounds < 20) {
        const std::string oldProgress = ProgressVersion(s.g(), 0);
        s.g().userPreferences->world_selection_page_current_pivot_site_id = IniNumber(0);
        SaveGameProgress(s.game);
        SaveUserPreferences(s.game);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveUntilKilled(s, pipe[1]);
        }
        ::close(pipe[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        int last[2] = {0, 0};
        Announcement a{};
        while (::read(pipe[0], &a, sizeof a) == static_cast<ssize_t>(sizeof a)) {
            last[a.file] = a.version;
        }
        ::close(pipe[0]);
        ++rounds;

        std::string progress = s.progressText();
        std::string prefs = s.saves.read(kPreferencesFile);
        std::string progressOld = last[0] == 0 ? oldProgress : ProgressVersion(s.g(), last[0] - 1);
        std::string progressNew = ProgressVersion(s.g(), last[0]);
        ASSERT_TRUE(progress == progressOld || progress == progressNew)
            << "round " << rounds << ", version " << last[0] << ":\n"
            << progress;
        std::string prefsOld = PreferencesVersion(last[1] == 0 ? 0 : last[1] - 1);
        ASSERT_TRUE(prefs == prefsOld || prefs == PreferencesVersion(last[1]))
            << "round " << rounds << ", version " << last[1] << ":\n"
            << prefs;
        newVersions += progress == progressNew && progress != progressOld ? 1 : 0;

        leftovers += FilesIn(s.saves.path()).size() > 2 ? 1 : 0;
        RemoveLeftoverTemporaryFiles(s.game);
        s.journal().clearHistory();
        LoadUserPreferences(s.game);
        LoadGameProgress(s.game);
        ASSERT_EQ(FilesIn(s.saves.path()),
                  (std::vector<std::string>{kProgressFile, kPreferencesFile}));
        ASSERT_EQ(SavedProgressText(DescribeProgress(s.g())), progress);
        ASSERT_EQ(s.logLinesAbout(kProgressFile) + s.logLinesAbout(kPreferencesFile), 0);
    }
    std::printf(
        "crash test: %d kills, %d left a temporary file, %d while the new progress was "
        "already in place\n",
        rounds, leftovers, newVersions);
    EXPECT_GT(leftovers, 0) << "no kill landed in the middle of a save";
}

}  // namespace
}  // namespace tessera::testing
