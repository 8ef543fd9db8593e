#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "save/Progress.hpp"
#include "save/Reset.hpp"
#include "save/UserPreferences.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFreshBasic = "1|111000 0|111 0|1110 0|11100";
constexpr const char* kOneSolved = "1|211100 0|111 0|1110 0|11100";
const std::string kHeld = "[world_0]\nstate = 2\n";

// Ways in which a saved file can be there and yet not be read. The game runs as a player
// (see RunAsPlayer), for whom a file without read permission cannot be read.
enum class Way { Folder, Pipe, LinkLoop, NoPermission };

std::vector<Way> Ways() {
    std::vector<Way> ways{Way::Folder, Way::Pipe, Way::LinkLoop};
    if (CanRunAsPlayer()) {
        ways.push_back(Way::NoPermission);
    }
    return ways;
}

const char* Name(Way way) {
    switch (way) {
        case Way::Folder:
            return "a folder";
        case Way::Pipe:
            return "a pipe";
        case Way::LinkLoop:
            return "a link to itself";
        case Way::NoPermission:
            break;
    }
    return "no permission";
}

void MakeUnreadable(const SaveGame& s, const char* file, Way way) {
    std::string path = s.saves.file(file);
    if (way == Way::Folder) {
        s.saves.write(std::string(file) + "/inside.txt", "kept");
    } else if (way == Way::Pipe) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (way == Way::LinkLoop) {
        fs::create_symlink(file, path);
    } else {
        s.saves.write(file, kHeld);
        fs::permissions(path, fs::perms::none);
    }
}

// The thing in the file's place is as it was.
void ExpectUntouched(const SaveGame& s, const char* file, Way way) {
    std::string path = s.saves.file(file);
    fs::file_type type = fs::symlink_status(path).type();
    if (way == Way::Folder) {
        EXPECT_EQ(type, fs::file_type::directory);
        EXPECT_EQ(s.saves.read(std::string(file) + "/inside.txt"), "kept");
    } else if (way == Way::Pipe) {
        EXPECT_EQ(type, fs::file_type::fifo);
    } else if (way == Way::LinkLoop) {
        ASSERT_EQ(type, fs::file_type::symlink);
        EXPECT_EQ(fs::read_symlink(path), file);
    } else {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(s.saves.read(file), kHeld);
        fs::permissions(path, fs::perms::none);
    }
}

// The game starts with one saved file that cannot be read: it says so once, plays on from a
// first start in memory, and neither a solve nor the sound switch saves over that file. The
// other file is saved as usual.
void ExpectNeverSavedOver(SaveGame& s, const char* file, Way way) {
    s.start();
    ASSERT_TRUE(s.runUntilScreen(kMainMenuScreen));
    EXPECT_EQ(DescribeProgress(s.g()), kFreshBasic);
    EXPECT_EQ(DescribePreferences(s.g()), "1 0 0");

    s.solve(0, 0);
    ASSERT_EQ(s.script("wait 130\ndown 458 22\nup\n"), "");  // the sound switch
    EXPECT_EQ(DescribeProgress(s.g()), kOneSolved);
    EXPECT_EQ(s.g().userPreferences->sound, 0);

    ExpectUntouched(s, file, way);
    EXPECT_EQ(s.logLinesAbout("Cannot read " + s.saves.file(file)), 1);
    EXPECT_EQ(s.logLinesAbout("Could not save"), 0);
    EXPECT_EQ(FilesIn(s.saves.path()), (std::vector<std::string>{kProgressFile, kPreferencesFile}))
        << "no copy and no temporary file";
    if (file == kProgressFile) {
        EXPECT_EQ(s.saves.read(kPreferencesFile), SavedPreferencesText(0, "0", 0));
    } else {
        EXPECT_EQ(s.progressText(), SavedProgressText(kOneSolved));
    }
}

// The game starts with one saved file that cannot be read: it says so once, plays on from a
// first start in memory, and neither a solve nor the sound switch saves over that file. The
// other file is saved as usual.
TEST(UnreadableSaves, AreNeverSavedOver) {
    for (Way way : Ways()) {
        for (const char* file : {kProgressFile, kPreferencesFile}) {
            SCOPED_TRACE(std::string(Name(way)) + " as " + file);
            SaveGame s;
            MakeUnreadable(s, file, way);
            EXPECT_TRUE(RunAsPlayer(s, [&] { ExpectNeverSavedOver(s, file, way); }));
        }
    }
}

// A data reset deletes an unreadable file like any other, and from then on saves go on as
// usual. A folder in the file's place is never deleted: the reset then plays on from memory.
TEST(UnreadableSaves, AResetDeletesTheFileButNeverAFolder) {
    for (Way way : Ways()) {
        SCOPED_TRACE(Name(way));
        SaveGame s;
        MakeUnreadable(s, kProgressFile, way);
        EXPECT_TRUE(RunAsPlayer(s, [&] {
            s.startUp();
            s.solve(0, 0);
            bool deleted = ClearSavedData(s.game);
            EXPECT_EQ(DescribeProgress(s.g()), kFreshBasic);
            if (way == Way::Folder) {
                EXPECT_FALSE(deleted);
                ExpectUntouched(s, kProgressFile, way);
                EXPECT_EQ(s.logLinesAbout("Could not delete " + s.saves.file(kProgressFile)), 1);
            } else {
                EXPECT_TRUE(deleted);
                EXPECT_EQ(s.progressText(), SavedProgressText(kFreshBasic));
                s.solve(0, 0);
                EXPECT_EQ(s.progressText(), SavedProgressText(kOneSolved));
            }
        }));
    }
}

}  // namespace
}  // namespace tessera::testing
