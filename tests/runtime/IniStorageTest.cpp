/*
 * Checks how the INI storage reads, merges and writes files, how numbers are parsed and formatted,
 * and how the file layer under it replaces a file. Most tests put a small file into a fresh
 * temporary folder, open it, read or change keys, and close it, which asks for the save. They then
 * look at the text on disk or at the lines the log left in the journal. The AtomicFile tests call
 * ReadFile and WriteFileAtomically directly, with hooks that choose temporary names, look at the
 * temporary file or end a child process during a save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <map>

#include "runtime/AtomicFile.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::TempDir;

// Members are built in the order they are declared, so the journal must stand before the log that
// writes to it, and the log before the storage that reports through it.
class IniStorageTest : public ::testing::Test {
  protected:
    // A quiet log still records its lines in the journal, where the tests count them.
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
    // The defaults here differ from the stored values, so getting one back shows that the lookup
    // failed: first for a missing key in a section that exists, then for a missing section.
    EXPECT_EQ(ini.readReal("world_0", "missing", 7), 7);
    EXPECT_EQ(ini.readReal("world_9", "state", 5), 5);
    EXPECT_EQ(ini.readString("world_9", "state", "null"), "null");
    ini.close();
}

TEST_F(IniStorageTest, SectionsAreSavedInTheOrderTheyWereWritten) {
    std::string path = dir.file("order.ini");
    ini.open(path);
    // An alphabetical order would put level_0_0 ahead of world_0, so a storage that sorted its
    // sections would fail here.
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
    EXPECT_EQ(ini.readReal("good", "later", -1), -1) << "a key under a damaged header is nowhere";
    EXPECT_EQ(ini.readReal("good", "state", -1), 2) << "a repeated section merges, later wins";
    EXPECT_EQ(ini.readReal("good", "value", -1), -1) << "not a number reads as the default";
    ini.close();
    // Opening gathers its findings into lines[0]; reading value=abc as a number adds lines[1]. The
    // missing key later gives its default without a log line.
    const auto& lines = journal.history(Journal::kLog);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("skipped 3 malformed line(s), the first at line 3"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("left out 1 key(s) outside a readable section, the first at line 6"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("merged 1 repeated section(s)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("'abc' is not a number"), std::string::npos) << lines[1];
}

TEST_F(IniStorageTest, DeletingAMissingFileIsHarmless) {
    // Gives true whether or not a file was there, so a caller need not check first.
    EXPECT_TRUE(ini.deleteFile(dir.file("none.ini")));
    std::string path = dir.write("x.ini", "[a]\nb=1\n");
    EXPECT_TRUE(ini.deleteFile(path));
    ini.open(path);
    EXPECT_FALSE(ini.sectionExists("a"));
    ini.close();
}

// A byte-order mark is read through; keys that belong to no readable section are left out.
TEST_F(IniStorageTest, ByteOrderMarksAndDamagedHeaders) {
    struct Case {
        const char* name;
        std::string text;
        const char* sections;  // the sections found, each with the value of its key k
        bool logged;
    };
    // A header that cannot be read still closes the section before it, so the k=2 after it must
    // not overwrite a=1. In the bracket case both []b] and [c[d] are refused, which leaves a=1
    // e=5.
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF[a]\nk=1\n[b]\nk=2\n", "a=1 b=2", false},
        {"no closing bracket", "[a]\nk=1\n[b\nk=2\n[c]\nk=3\n", "a=1 c=3", true},
        {"no opening bracket", "[a]\nk=1\nb]\nk=2\n[c]\nk=3\n", "a=1 c=3", true},
        {"empty header", "[a]\nk=1\n[]\nk=2\n", "a=1", true},
        {"blank header", "[a]\nk=1\n[  ]\nk=2\n", "a=1", true},
        {"a bracket inside the name", "[a]\nk=1\n[]b]\nk=2\n[c[d]\nk=4\n[e]\nk=5\n", "a=1 e=5",
         true},
        {"keys before the first header", "k=2\n[a]\nk=1\n", "a=1", true},
        {"a mark inside the text is no mark", "[a]\nk=1\n\xEF\xBB\xBF[b]\nk=2\n", "a=1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one journal, so without this the count at the end would include the
        // lines of earlier cases.
        journal.clearHistory();
        ini.open(dir.write("h.ini", c.text));
        std::string found;
        for (const std::string& section : ini.sections()) {
            // A section that lost its k would show as -1 and fail the comparison.
            found += (found.empty() ? "" : " ") + section + "=" +
                     IniStorage::FormatNumber(ini.readReal(section, "k", -1));
        }
        ini.close();
        EXPECT_EQ(found, c.sections);
        // Damage is summed up in one line per opening: the bracket case has two bad headers and
        // two lost keys and still expects 1.
        EXPECT_EQ(journal.history(Journal::kLog).size(), c.logged ? 1u : 0u);
    }
}

TEST_F(IniStorageTest, OpenNewKeepsNothingOfTheFileAsItWas) {
    std::string path = dir.write("n.ini", "[old]\nk=1\n[kept]\nk=2\n");
    ini.open(path);
    ini.writeReal("kept", "k", 3);
    ini.close();
    EXPECT_EQ(dir.read("n.ini"), "[old]\nk=1\n\n\n[kept]\nk=3\n") << "open merges";
    // Unlike open, which loaded old and wrote it back beside the changed kept, this starts with no
    // sections, so the save holds only what is written from here on.
    ini.openNew(path);
    ini.writeReal("new", "k", 4);
    ini.close();
    EXPECT_EQ(dir.read("n.ini"), "[new]\nk=4\n");
}

// Only a file that is not there reads as missing; whatever else stands in its place and cannot
// be read says why, and a pipe never holds the reader up.
// A file as the storage reads it, and as the reader of files that are only read reads it:
// sections with their keys and values, and the log lines.
struct TwoReadings {
    using Sections = std::map<std::string, std::map<std::string, std::string>>;
    // Reads one path both ways, through an opened storage and through ReadSections, each with its
    // own log so that the lines can be compared as well.
    explicit TwoReadings(const std::string& path) {
        storageLog.setQuiet(true);
        readLog.setQuiet(true);
        IniStorage storage(storageLog);
        storage.open(path);
        storage.forEachSection([this](const std::string& name, const IniStorage::Entries& e) {
            // Indexing by name creates the section even when it has no entries, so empty sections
            // count in the comparison.
            expected[name].insert(e.begin(), e.end());
        });
        storage.close();
        for (const IniStorage::Section& section : IniStorage::ReadSections(path, readLog)) {
            EXPECT_TRUE(read[section.name].empty()) << "section given twice: " << section.name;
            read[section.name].insert(section.entries.begin(), section.entries.end());
            // The map takes a key once, so a repeated key would leave it smaller than the list of
            // entries.
            EXPECT_EQ(read[section.name].size(), section.entries.size()) << "repeated key";
        }
    }
    Journal storageJournal;
    Log storageLog{storageJournal};
    Journal readJournal;
    Log readLog{readJournal};
    Sections expected;
    Sections read;
};

// The reader of files that are only read gives what the storage itself reads, and logs the
// same lines, whatever the file holds: case, spaces, repeats, damage; and the shipped files.
TEST_F(IniStorageTest, ReadingSectionsAloneGivesWhatTheStorageReads) {
    // No results are spelled out here, as the storage's own reading is the measure. The last line
    // of the fourth text has no newline, and a value may itself hold an equals sign, as in a==b.
    const char* texts[] = {
        "[a]\nx=1\ny = two words \n\n; note\n# note\n[b]\nz=\n",
        "\xEF\xBB\xBF[Level_0]\nKey=1\nkey=2\n[level_0]\nother=3\nKEY=4\n",
        "orphan=1\n[ spaced name ]\n a = b = c \n\tt\t=\tv\t\r\n[]\nlost=1\n[c]\nbad line\n",
        "[x]\na=1\n[x]\na=2\nb=3\n[y\nc=4\n[z]]\nd=5\n[w]\n=no key\ne=\x01\nf=6",
        "[p]\nk=1\nk=2\nk = 3\n[q]\na==b\nv=w]\n[p]\nk=4\nm=5\n",
        "",
        "no sections at all\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TwoReadings both(dir.write("content.ini", text));
        EXPECT_EQ(both.read, both.expected);
        EXPECT_EQ(both.readJournal.history(Journal::kLog),
                  both.storageJournal.history(Journal::kLog));
    }
    for (const char* shipped :
         {"levels.ini", "block_shapes.ini", "world_selection_page_shapes.ini"}) {
        SCOPED_TRACE(shipped);
        TwoReadings both(std::string(TESSERA_TEST_DATA_DIR) + "/" + shipped);
        // Two empty readings would be equal too, so a file that was not found must not pass as a
        // match.
        EXPECT_FALSE(both.expected.empty());
        EXPECT_TRUE(both.read == both.expected);
    }
}

// Saved in the background or at once, the files end the same: what a save wrote is what the
// next opening reads, the last of several saves is the file, a save still under way when the
// storage goes is finished, and a save that fails keeps the old file and says so in the same
// log line (in the background once it is finished: by the next use of the storage).
TEST(IniStorageSaves, InTheBackgroundAsAtOnce) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "at once");
        Journal journal;
        Log log{journal};
        log.setQuiet(true);
        TempDir dir;
        std::string path = dir.file("a.ini");
        std::string last = dir.file("last.ini");
        // A path below a plain file cannot be created, so the save to b.ini is bound to fail.
        std::string blocked = dir.write("plain", "a file, not a folder") + "/b.ini";
        {
            // The inner scope ends the storage while the journal, log and folder live on: a save
            // still under way at that point needs all three.
            IniStorage ini{log};
            if (background) {
                ini.saveInBackground();
            }
            // The saves follow each other without a wait, so one may be unfinished when the next
            // is asked for; the opening after them must still find 5.
            for (int k = 1; k <= 5; ++k) {
                ini.openNew(path);
                ini.writeReal("s", "k", k);
                EXPECT_TRUE(ini.close());
            }
            ini.open(path);
            EXPECT_EQ(ini.readReal("s", "k", -1), 5);
            ini.close();

            ini.openNew(blocked);
            ini.writeReal("s", "k", 1);
            // Saving at once, close reports the failure itself with false. In the background it
            // returns true before the outcome is known, so finishSaves has to wait for the save
            // before the journal is looked at.
            EXPECT_EQ(ini.close(), background) << "in the background it is not known yet";
            ini.finishSaves();
            const auto& lines = journal.history(Journal::kLog);
            ASSERT_EQ(lines.size(), 1u);
            // rfind from position 0 tests only the start of the line; the reason inside the
            // brackets is left open.
            EXPECT_EQ(lines[0].rfind("Could not save " + blocked + " (", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find("); the old file is kept"), std::string::npos) << lines[0];
            EXPECT_EQ(dir.read("plain"), "a file, not a folder");

            ini.openNew(last);
            ini.writeString("s", "k", "under way");
            // No finishSaves follows, so the end of the scope must see this save through before
            // last.ini is read.
            ini.close();
        }
        EXPECT_EQ(dir.read("last.ini"), "[s]\nk=under way\n");
        // Still the one line of the failed save: the good saves log nothing.
        EXPECT_EQ(journal.history(Journal::kLog).size(), 1u);
    }
}

TEST(AtomicFile, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    TempDir dir;
    dir.write("file.ini", "text");
    std::filesystem::create_directories(dir.path() / "folder.ini");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever and
    // hang the test.
    ASSERT_EQ(::mkfifo(dir.file("pipe.ini").c_str(), 0600), 0);
    // Following this link finds nothing, so it counts as Missing, while the link to the folder
    // reaches something that cannot be read as a file.
    std::filesystem::create_symlink(dir.file("none"), dir.path() / "dangling.ini");
    std::filesystem::create_symlink(dir.file("folder.ini"), dir.path() / "linked.ini");
    dir.write("plain", "x");
    struct Case {
        const char* name;
        ReadResult result;
    };
    // plain/under.ini treats a file as a folder. Nothing can exist at such a path, so it is
    // Missing and not Unreadable.
    for (Case c :
         {Case{"file.ini", ReadResult::Read}, Case{"none.ini", ReadResult::Missing},
          Case{"dangling.ini", ReadResult::Missing}, Case{"plain/under.ini", ReadResult::Missing},
          Case{"folder.ini", ReadResult::Unreadable}, Case{"linked.ini", ReadResult::Unreadable},
          Case{"pipe.ini", ReadResult::Unreadable}}) {
        std::string text;
        std::string why;
        EXPECT_EQ(ReadFile(dir.file(c.name), &text, &why), c.result) << c.name;
        // Only Unreadable comes with a reason; a missing file leaves why empty, just as a good
        // read does.
        EXPECT_EQ(why.empty(), c.result != ReadResult::Unreadable) << c.name << ": " << why;
        EXPECT_EQ(text, c.result == ReadResult::Read ? "text" : "") << c.name;
    }
}

// Whole numbers keep their text whatever their size, so a value that nothing changes is written
// back as it was; numbers the game makes keep the writer's forms.
TEST(IniNumbers, TextIsKeptAsRead) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // With 401 and 400 digits these lie far beyond the largest double, so their value is held at
    // that limit while the text stays complete.
    const std::string kHuge = "1" + std::string(400, '0');
    const std::string kHugeNegative = "-" + std::string(400, '9');
    struct Case {
        std::string text;
        bool ok;
        std::string kept;
        double value;
    };
    // The size of -9007199254740993 is 2^53 + 1, which a double cannot hold: the value becomes
    // -9007199254740992, but the text keeps its final 3, so writing it back changes nothing.
    // Enclosing quotes are dropped, while a plus sign, a trailing zero or an exponent stays. 1e400
    // is refused, although plain digits of that size are accepted.
    const Case cases[] = {
        {"123456789012345678901234567890", true, "123456789012345678901234567890",
         1.2345678901234568e29},
        {"-9007199254740993", true, "-9007199254740993", -9007199254740992.0},
        {kHuge, true, kHuge, kMax},
        {kHugeNegative, true, kHugeNegative, -kMax},
        {"\"12\"", true, "12", 12},
        {"+3", true, "+3", 3},
        {"2.50", true, "2.50", 2.5},
        {".5", true, ".5", 0.5},
        {"1e3", true, "1e3", 1000},
        {"1e400", false, "", 0},
        {"--1", false, "", 0},
        {"+-1", false, "", 0},
        {"-inf", false, "", 0},
        {"0x10", false, "", 0},
        {"- 1", false, "", 0},
    };
    for (const Case& c : cases) {
        std::optional<IniNumber> n = IniNumber::Parse(c.text);
        ASSERT_EQ(n.has_value(), c.ok) << c.text;
        if (n) {
            EXPECT_EQ(n->text(), c.kept);
            EXPECT_EQ(n->value(), c.value) << c.text;
        }
    }
    // A number made from a double has no text that was read, so it gets the writer's form, without
    // a decimal point when it is whole.
    EXPECT_EQ(IniNumber(2).text(), "2");
    EXPECT_EQ(IniNumber(-1).text(), "-1");
    EXPECT_EQ(IniNumber(0.25).text(), "0.25");
    EXPECT_EQ(IniNumber().text(), "0");
}

TEST(IniNumbers, TextFormsThatTheReaderAccepts) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The whole text must be a number: 1x fails on what follows the digit, and the words null and
    // nan are refused.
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
    // The texts differ in letter and length, so a file that is cut short or partly overwritten
    // equals neither.
    std::string oldText(10000, 'o');
    std::string newText(20000, 'n');
    std::string path = dir.write("save.ini", oldText);
    // The smaller stops fall while data is being written, 20000 falls between the last byte and
    // the rename, and 0 lets the save finish.
    for (std::size_t stopAt : {std::size_t{1}, std::size_t{4096}, std::size_t{12288},
                               std::size_t{20000}, std::size_t{0}}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child leaves through _exit on each path, which runs no destructors or exit
            // handlers, so the folder and the test state stay with the parent.
            AtomicWriteHooks hooks;
            // The comparison is >= because a chunk need not end exactly at stopAt. The case 20000
            // is left to the next hook, so that it gets as far as the rename.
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
        // The child must have ended before the file is read, or the old text might show only
        // because the save had not got far enough.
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

// Each save makes a new temporary file beside the file, readable by its owner only, that no
// earlier name can be guessed from.
TEST(AtomicFile, TheTemporaryFileIsNewEachTime) {
    TempDir dir;
    std::vector<std::string> made;
    AtomicWriteHooks hooks;
    hooks.afterCreate = [&made](const std::string& temporary) {
        made.push_back(temporary);
        // symlink_status does not follow links, so a link here would show as a link and not as the
        // regular file it leads to.
        EXPECT_EQ(std::filesystem::symlink_status(temporary).type(),
                  std::filesystem::file_type::regular);
        EXPECT_EQ(std::filesystem::status(temporary).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    };
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(WriteFileAtomically(dir.file("save.ini"), text, nullptr, &hooks));
        EXPECT_EQ(dir.read("save.ini"), text);
    }
    // One call for each save, so both names are there to compare.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    for (const std::string& temporary : made) {
        std::filesystem::path p(temporary);
        // A rename can replace a file in one step only within one file system, hence the same
        // folder.
        EXPECT_EQ(p.parent_path(), dir.path());
        EXPECT_TRUE(IsTemporaryFileOf(p.filename().string(), "save.ini")) << temporary;
        EXPECT_NE(p.filename().string(), "save.ini.tmp." + std::to_string(::getpid()));
    }
}

// A temporary name that is already taken is passed over: a link planted there (to a file, or
// dangling, where following it would make a file elsewhere) is never written through, nor is
// anything else that has the name. With every name taken the save fails and says why.
TEST(AtomicFile, ATakenTemporaryNameIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    TempDir dir;
    TempDir elsewhere;
    fs::create_symlink(elsewhere.write("outside.txt", "not ours"),
                       dir.path() / "save.ini.tmp.link");
    fs::create_symlink(elsewhere.file("made.txt"), dir.path() / "save.ini.tmp.dangling");
    dir.write("save.ini.tmp.file", "someone's");
    const std::vector<std::string> offered = {"link", "dangling", "file", "fresh"};
    std::size_t next = 0;
    AtomicWriteHooks hooks;
    // Offers the suffixes in turn, then repeats the last. The first three are taken, so the save
    // must ask four times; next ending at 4 shows that it stopped at the first free name.
    hooks.temporarySuffix = [&] { return offered[std::min(next++, offered.size() - 1)]; };
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(dir.file("save.ini"), "new", &why, &hooks)) << why;
    EXPECT_EQ(next, offered.size());
    EXPECT_EQ(fs::symlink_status(dir.file("save.ini")).type(), fs::file_type::regular);
    EXPECT_EQ(dir.read("save.ini"), "new");
    EXPECT_EQ(elsewhere.read("outside.txt"), "not ours");
    // Looks at the entry itself: writing through the dangling link would have created made.txt.
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere.file("made.txt"))));
    EXPECT_EQ(dir.read("save.ini.tmp.file"), "someone's");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "save.ini.tmp.link"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "save.ini.tmp.dangling"));
    // The rename turned this file into save.ini, so its temporary name is gone.
    EXPECT_FALSE(fs::exists(dir.path() / "save.ini.tmp.fresh"));

    // With the same taken name offered each time, the save must give up instead of asking forever.
    hooks.temporarySuffix = [] { return std::string("link"); };
    EXPECT_FALSE(WriteFileAtomically(dir.file("save.ini"), "newer", &why, &hooks));
    EXPECT_NE(why.find("cannot create a temporary file"), std::string::npos) << why;
    EXPECT_EQ(dir.read("save.ini"), "new");
    EXPECT_EQ(elsewhere.read("outside.txt"), "not ours");
}

TEST(AtomicFile, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::string path = dir.write("keep.ini", "old");
    std::filesystem::create_directories(dir.path() / "blocked.ini");  // a folder: rename fails
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(dir.file("blocked.ini"), "new", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(dir.read("keep.ini"), "old");
    // The temporary file had already been written when the rename failed, so the save has to
    // remove it before returning.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos)
            << "no temporary file is left behind";
    }
}

}  // namespace
}  // namespace tessera
