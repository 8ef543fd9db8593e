#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "runtime/AtomicFile.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::TempDir;

class IniStorageTest : public ::testing::Test {
  protected:
    IniStorageTest() { log.setQuiet(true); }
    Journal journal;
    Log log{journal};
    IniStorage ini{log};
    TempDir dir;
};

TEST_F(IniStorageTest, RoundTripsNumbersAndTextsWithDefaultsForWhatIsMissing) {
    std::string path = dir.file("a.ini");
    ini.open(path);
    EXPECT_FALSE(ini.sectionExists("world_0")) << "a missing file has no sections";
    ini.writeReal("world_0", "state", 2);
    ini.writeReal("world_0", "ratio", 0.25);
    ini.writeString("names", "first", "WHITE");
    ASSERT_TRUE(ini.close());
    EXPECT_EQ(dir.read("a.ini").find("state=2\n") != std::string::npos, true);

    ini.open(path);
    EXPECT_TRUE(ini.sectionExists("world_0"));
    EXPECT_EQ(ini.readReal("world_0", "state", -1), 2);
    EXPECT_EQ(ini.readReal("world_0", "ratio", -1), 0.25);
    EXPECT_EQ(ini.readString("names", "first", "?"), "WHITE");
    EXPECT_EQ(ini.readReal("world_0", "missing", 7), 7);
    EXPECT_EQ(ini.readReal("world_9", "state", 5), 5);
    EXPECT_EQ(ini.readString("world_9", "state", "null"), "null");
    ini.close();
}

TEST_F(IniStorageTest, SectionsAreSavedInTheOrderTheyWereWritten) {
    std::string path = dir.file("order.ini");
    ini.open(path);
    for (const char* s : {"world_0", "level_0_0", "level_0_1", "world_1", "level_1_0"}) {
        ini.writeReal(s, "state", 1);
    }
    ini.close();
    std::string text = dir.read("order.ini");
    std::size_t last = 0;
    for (const char* s : {"[world_0]", "[level_0_0]", "[level_0_1]", "[world_1]", "[level_1_0]"}) {
        std::size_t at = text.find(s);
        ASSERT_NE(at, std::string::npos) << s;
        EXPECT_GE(at, last) << s;
        last = at;
    }
}

TEST_F(IniStorageTest, MalformedLinesAreSkippedWithOneLogLine) {
    std::string path = dir.write("bad.ini",
                                 "[good]\nstate=1\nthis line has no equals sign\n[broken\n"
                                 "\x01\x02garbage\nlater=3\n[good]\nstate=2\nvalue=abc\n");
    ini.open(path);
    EXPECT_EQ(ini.readReal("good", "later", -1), 3);
    EXPECT_EQ(ini.readReal("good", "state", -1), 2) << "a repeated section merges, later wins";
    EXPECT_EQ(ini.readReal("good", "value", -1), -1) << "not a number reads as the default";
    ini.close();
    const auto& lines = journal.history(Journal::kLog);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("skipped 3 malformed line(s), the first at line 3"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("merged 1 repeated section(s)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("'abc' is not a number"), std::string::npos) << lines[1];
}

TEST_F(IniStorageTest, DeletingAMissingFileIsHarmless) {
    EXPECT_TRUE(ini.deleteFile(dir.file("none.ini")));
    std::string path = dir.write("x.ini", "[a]\nb=1\n");
    EXPECT_TRUE(ini.deleteFile(path));
    ini.open(path);
    EXPECT_FALSE(ini.sectionExists("a"));
    ini.close();
}

TEST(IniNumbers, TextFormsThatTheReaderAccepts) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    for (Case c : {Case{"2", true, 2}, Case{"-1", true, -1}, Case{"1.000000", true, 1},
                   Case{"\"2\"", true, 2}, Case{"+3", true, 3}, Case{"", false, 0},
                   Case{"null", false, 0}, Case{"1x", false, 0}, Case{"nan", false, 0}}) {
        double v = 0;
        EXPECT_EQ(IniStorage::ParseNumber(c.text, &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(IniStorage::FormatNumber(2), "2");
    EXPECT_EQ(IniStorage::FormatNumber(-1), "-1");
    EXPECT_EQ(IniStorage::FormatNumber(0.5), "0.5");
}

// A save that dies part way (the process is killed while it writes) leaves the old file whole;
// one that dies after the rename leaves the new file whole.
TEST(AtomicFile, AnInterruptedSaveLeavesEitherTheOldOrTheNewFileWhole) {
    TempDir dir;
    std::string oldText(10000, 'o');
    std::string newText(20000, 'n');
    std::string path = dir.write("save.ini", oldText);
    for (std::size_t stopAt : {std::size_t{1}, std::size_t{4096}, std::size_t{12288},
                               std::size_t{20000}, std::size_t{0}}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicWriteHooks hooks;
            hooks.afterChunk = [stopAt](std::size_t written) {
                if (stopAt != 0 && written >= stopAt && stopAt < 20000) {
                    ::_exit(3);
                }
            };
            hooks.beforeRename = [stopAt] {
                if (stopAt == 20000) {
                    ::_exit(3);
                }
            };
            ::_exit(WriteFileAtomically(path, newText, nullptr, &hooks) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string now = dir.read("save.ini");
        if (stopAt != 0) {
            EXPECT_EQ(now, oldText) << "stopped after " << stopAt << " bytes";
        } else {
            EXPECT_EQ(now, newText);
        }
    }
}

TEST(AtomicFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::string path = dir.write("keep.ini", "old");
    std::filesystem::create_directories(dir.path() / "blocked.ini");  // a folder: rename fails
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(dir.file("blocked.ini"), "new", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(dir.read("keep.ini"), "old");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos)
            << "no temporary file is left behind";
    }
}

}  // namespace
}  // namespace tessera
