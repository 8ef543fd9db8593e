/*
 * Feeds damaged progress files to the loader and checks the progress that results. One test gives
 * hand-made faults with an exact expected result; the other cuts a real save at every length and
 * checks rules that must hold for any cut. Progress is compared as text, with one group per world:
 * the world's state, a bar, then one digit per level, where 0 is locked, 1 open and 2 solved.
 */
#include <gtest/gtest.h>

#include "save/Progress.hpp"
#include "tests/save/SaveTestSupport.hpp"

namespace tessera::testing {
namespace {

// Sets the value of one section's key in a hand-written progress file.
std::string WithState(std::string text, const std::string& section, const std::string& value) {
    // The state line must directly follow the header and be spaced exactly like this, or the
    // section is not found.
    std::string head = "[" + section + "]\nstate = ";
    std::size_t at = text.find(head);
    EXPECT_NE(at, std::string::npos) << section;
    std::size_t begin = at + head.size();
    return text.replace(begin, text.find('\n', begin) - begin, value);
}

constexpr char kGarbageBytes[] = "\x01\x02garbage\xff[[[\n=\n\0\0";

TEST(DamagedProgress, OddValuesAndBrokenRulesAreRepaired) {
    // Passing the length keeps the zero bytes inside the text; built from the pointer alone, the
    // string would end at the first of them. The 1 taken off is the closing zero of the literal.
    const std::string kGarbage(kGarbageBytes, sizeof kGarbageBytes - 1);
    struct Case {
        const char* name;
        std::string file;
        const char* tree;
        // One line per load, however many values are odd: the first case has four of them.
        int logLines = 1;
    };
    std::string base = HandWrittenProgress("1|211000 1|111 0|1110 0|11100");
    // Repairs go by what is solved. Solving level_2_1 opens its locked world, so 0|1110 becomes
    // 1|1210, and a first world of 222222 becomes 2 and opens the second.
    const Case cases[] = {
        // 7 -> 2, -3 -> 0 (then opened: the level before is solved), 1.5 -> 1, "abc" -> 0.
        {"odd numbers",
         WithState(WithState(WithState(WithState(base, "level_0_0", "7"), "level_0_1", "-3"),
                             "level_0_2", "1.5"),
                   "level_0_4", "abc"),
         "1|211000 1|111 0|1110 0|11100"},
        {"first world locked", WithState(base, "world_0", "0"), "1|211000 1|111 0|1110 0|11100"},
        {"locked world with a solved level", WithState(base, "level_2_1", "2"),
         "1|211000 1|111 1|1210 1|11100"},
        {"solved world not marked, next world locked",
         HandWrittenProgress("1|222222 0|111 0|1110 0|11100"), "2|222222 1|111 0|1110 0|11100"},
        {"locked level after a solved one",
         WithState(WithState(base, "level_1_0", "2"), "level_1_1", "0"),
         "1|211000 1|211 1|1110 0|11100"},
        {"repeated section, the later one wins", base + "[level_0_5]\nstate = 1\n",
         "1|211001 1|111 0|1110 0|11100"},
        {"garbage", kGarbage, "1|111000 0|111 0|1110 0|11100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save for each case, so the log lines counted belong to this load alone.
        SaveGame s;
        s.writeProgress(c.file);
        LoadGameProgress(s.game);
        EXPECT_EQ(DescribeProgress(s.g()), c.tree);
        EXPECT_EQ(s.logLinesAbout(kProgressFile), c.logLines);
    }
}

// The shape of `tree` matches `original` and no state is above the original's: a damaged file
// never grants progress that was not made. The rules the game relies on hold.
void ExpectSoundTree(const std::string& tree, const std::string& original) {
    // Stops here on a different length, since the loop below uses one index for both texts.
    ASSERT_EQ(tree.size(), original.size()) << tree;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        EXPECT_LE(tree[i], original[i]) << tree;
    }
    // A world's own digit is followed by a bar and groups are parted by spaces, so "20" can only
    // be two neighbouring levels.
    EXPECT_EQ(tree.find("20"), std::string::npos) << "locked level after a solved one: " << tree;
    EXPECT_NE(tree[0], '0') << "the first world is locked: " << tree;
}

TEST(DamagedProgress, EveryTruncationOfARealSaveLoads) {
    SaveGame s;
    LoadGameProgress(s.game);
    // Level 0_5 is solved while 0_3 and 0_4 are only open, so the cuts also fall around a solved
    // level that follows unsolved ones.
    for (auto [world, level] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 5}, {1, 0}, {2, 1}}) {
        s.solve(world, level);
    }
    const std::string original = DescribeProgress(s.g());
    ASSERT_EQ(original, "1|222112 1|211 1|1211 1|11100");
    const std::string full = s.progressText();
    // Runs from the empty file up to and including the whole one.
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE(cut);
        s.writeProgress(full.substr(0, cut));
        LoadGameProgress(s.game);
        ExpectSoundTree(DescribeProgress(s.g()), original);
    }
    // The last pass loaded the uncut text, so nothing may be lost and the file must be unchanged.
    EXPECT_EQ(DescribeProgress(s.g()), original);
    EXPECT_EQ(s.progressText(), full);
}

}  // namespace
}  // namespace tessera::testing
