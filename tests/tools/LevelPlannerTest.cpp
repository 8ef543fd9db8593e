/*
 * Follows planned levels through the whole chain: PlanLevels chooses cuts, PlannedCutsText writes
 * them, ReadPlannedCuts reads them back, GenerateLevels makes levels of them and ValidateLevels
 * judges the resulting file. The text form is the link between planning and generating, so it must
 * survive a round trip unchanged. The other tests cover goals that cannot be met and faults in a
 * cut file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.hpp"
#include "tools/lib/LevelGenerator.hpp"
#include "tools/lib/LevelPlanner.hpp"
#include "tools/lib/LevelValidator.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {
namespace {

const std::string kShapes = std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini";

// Reads the shape file once, on first use. ReadPlannedCuts needs the library to recognise the
// lettered blocks.
const ShapeLibrary& Shapes() {
    static const ShapeLibrary shapes = [] {
        std::vector<std::string> problems;
        return ReadShapeLibrary(kShapes, &problems);
    }();
    return shapes;
}

// Two small worlds: WHITE teaching with two or three blocks, RED of four or five blocks
// aimed from one guess to three.
std::vector<PlannedWorld> SmallPlan() {
    // The goals are filled in by position and hold for a whole world, unlike the generator's plan,
    // which has a goal for each level. The 1 and 3 in RED's goal are the guesses it aims from and
    // to.
    WorldGoal white{2, 3, 1, 5, 0, 0, 0, 0, 3, 300};
    WorldGoal red{4, 5, 2, 5, 0, 1, 3, 0, 0, 300};
    return {{white, {"hammer", "cross", "stool"}, 7}, {red, {"bell", "house", "tulip"}, 8}};
}

// Reads in binary so that the bytes come back unchanged. A file that cannot be opened gives an
// empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Planned, written, read back and generated, a small plan gives levels that pass the
// validator, ordered by the person model's guesses, and the same cuts on any number of
// threads.
TEST(LevelPlanner, PlansLevelsThatPassTheValidatorOnAnyNumberOfThreads) {
    PlannedLevels one = PlanLevels(SmallPlan(), kShapes, 1);
    ASSERT_TRUE(one.failures.empty()) << ::testing::PrintToString(one.failures);
    std::string text = PlannedCutsText(one.cuts, "Two small worlds.");
    // Planning again on three threads must give the same text, so the result may not depend on
    // which thread finishes first.
    EXPECT_EQ(PlannedCutsText(PlanLevels(SmallPlan(), kShapes, 3).cuts, "Two small worlds."), text);

    std::vector<std::string> problems;
    PlannedCuts read = ReadPlannedCuts(text, Shapes(), &problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // Writing what was read must give the first text again, which shows that the reader keeps all
    // that the writer puts down.
    EXPECT_EQ(PlannedCutsText(read, "Two small worlds."), text);

    // This overload takes finished cuts instead of goals, so the pictures are not cut anew.
    GeneratedLevels levels = GenerateLevels(read, kShapes);
    ASSERT_TRUE(levels.failures.empty()) << ::testing::PrintToString(levels.failures);
    ASSERT_EQ(levels.worlds.size(), 2u);
    EXPECT_EQ(levels.worlds[1].name, "RED");
    for (const LevelDesign& level : levels.worlds[0].levels) {
        EXPECT_EQ(level.difficulty.guesses, 0) << level.picture << " teaches";
        EXPECT_LE(level.blocks.size(), 3u) << level.picture;
    }
    const std::vector<LevelDesign>& red = levels.worlds[1].levels;
    ASSERT_EQ(red.size(), 3u);
    for (size_t l = 1; l < red.size(); ++l) {
        EXPECT_GE(red[l].difficulty.guesses, red[l - 1].difficulty.guesses) << red[l].picture;
    }
    // Without this, three levels that need no guess at all would satisfy the order checked above.
    EXPECT_GT(red.back().difficulty.guesses, 0);

    testing::TempDir data;
    data.write("block_shapes.ini", FileText(kShapes));
    data.write("levels.ini", LevelsIniText(levels.worlds, "Two small worlds."));
    ValidationRules rules;
    rules.worldNames = {"WHITE", "RED"};
    rules.minLevelsPerWorld = 3;
    // Takes the place of the default content rules, so this small plan is judged by a set of its
    // own.
    rules.content = ContentRules::PairsOnly();
    Validation v = ValidateLevels(data.path().string(), rules);
    EXPECT_TRUE(v.passed()) << ::testing::PrintToString(v.problems);
    EXPECT_EQ(v.levels, 6);
    // The picture's name must reach the level file as the level's name.
    EXPECT_NE(FileText(data.file("levels.ini")).find("name=house"), std::string::npos);
}

TEST(LevelPlanner, SaysWhyALevelCannotBeMade) {
    // Asks for nine blocks, while the stool has only five squares, as the cut of level 5 in the
    // next test shows.
    WorldGoal impossible{9, 9, 5, 5, 0, 0, 0, 0, 0, 20};
    std::vector<PlannedWorld> plan = {
        {impossible, {"no such picture", "stool"}, 1},
    };
    PlannedLevels planned = PlanLevels(plan, kShapes, 1);
    EXPECT_EQ(planned.failures, (std::vector<std::string>{
                                    "world 0 level 0 (no such picture): there is no such picture",
                                    "world 0 level 1 (stool): no cut meets its world's goal"}));
}

// The cut file names the line of each fault; a level with one is left out, and a cut that no
// longer matches its picture makes no level.
TEST(LevelPlanner, CutFileFaultsAreNamedByLine) {
    // Only levels 5 and 9 get past the reader. Level 6 has blocks a and c but no b, level 7 has a
    // stray character, level x has no seed, and level 8 is one block of six squares.
    const std::string text =
        "; cuts\n"
        "stray\n"
        "world WHITE\n"
        "level 5 stool\n"
        "aab\n"
        "a.b\n"
        "level 6 stool\n"
        "aac\n"
        "a.c\n"
        "level 7 stool\n"
        "aa?\n"
        "level x stool\n"
        "level 8 stool\n"
        "aaa\n"
        "aaa\n"
        "level 9 stool\n"
        "aab\n"
        "bbb\n";
    std::vector<std::string> problems;
    PlannedCuts cuts = ReadPlannedCuts(text, Shapes(), &problems);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "line 2: \"stray\" belongs to no level",
                            "line 7: block b is missing: blocks are lettered from a without gaps",
                            "line 10: '?' is neither a block letter nor '.'",
                            "line 12: a level needs a world above it, a seed and a picture",
                            "line 13: block a is not a shape of the block-shape file",
                        }));
    ASSERT_EQ(cuts.size(), 1u);
    // Level 9 is kept because both its blocks are shipped shapes; the reader does not compare a
    // cut with its picture.
    ASSERT_EQ(cuts[0].levels.size(), 2u);
    EXPECT_EQ(cuts[0].levels[0].seed, 5u);
    GeneratedLevels levels = GenerateLevels(cuts, kShapes);
    // Level 1 here is the place among the levels kept, not the number in the file: it is level 9,
    // whose six squares no longer fit the five of the stool.
    EXPECT_EQ(levels.failures,
              (std::vector<std::string>{
                  "world 0 level 1 (stool): its cut no longer matches its picture"}));
    ASSERT_EQ(levels.worlds.size(), 1u);
    EXPECT_EQ(levels.worlds[0].levels.size(), 1u);
}

}  // namespace
}  // namespace tessera::tools
