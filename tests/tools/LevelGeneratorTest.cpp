/*
 * Runs the level generator from a small plan to a finished level file. The kept cuts are checked
 * directly with TilesExactly, then written with LevelsIniText into a temporary data folder and
 * judged by ValidateLevels, so generator, writer and validator must agree. Further tests compare
 * the file text across thread counts and check the reasons given for levels that fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.hpp"
#include "tools/lib/LevelGenerator.hpp"
#include "tools/lib/LevelValidator.hpp"
#include "tools/lib/ShapeLibrary.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {
namespace {

const std::string kShapes = std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini";

// Reads the shape file once, on first use, and shares the library between calls.
const ShapeLibrary& Shapes() {
    static const ShapeLibrary shapes = [] {
        std::vector<std::string> problems;
        return ReadShapeLibrary(kShapes, &problems);
    }();
    return shapes;
}

// Two small worlds from the shipped plan's kinds of goal: a first world of two to four blocks,
// a second of six or seven with look-alikes and one solution.
std::vector<PlannedWorld> SmallPlan() {
    LevelGoal teach{2, 3, 1, 3, 1000, 0, 1};
    // The values are filled in by position. Six or seven blocks, one solution and two look-alike
    // pairs are what the first test checks on the RED levels.
    LevelGoal hard{6, 7, 3, 5, 1, 2, 0};
    return {
        {4,
         8,
         {{"bench", 1, teach}, {"heart_small", 2, {4, 4, 2, 4, 100, 0, 2}}, {"tee", 3, teach}}},
        {12, 15, {{"cat", 4, hard}, {"car", 5, hard}, {"robot", 6, hard}}},
    };
}

TEST(LevelGenerator, EveryCutItKeepsPassesTheValidator) {
    GeneratedLevels levels = GenerateLevels(SmallPlan(), kShapes, 2);
    ASSERT_TRUE(levels.failures.empty()) << levels.failures.front();
    ASSERT_EQ(levels.worlds.size(), 2u);
    EXPECT_EQ(levels.worlds[0].name, "WHITE");
    EXPECT_EQ(levels.worlds[1].name, "RED");
    for (const WorldDesign& world : levels.worlds) {
        ASSERT_EQ(world.levels.size(), 3u);
        for (size_t l = 0; l < world.levels.size(); ++l) {
            const LevelDesign& level = world.levels[l];
            // The cut's own solution covers the silhouette exactly.
            TilingProblem problem{level.silhouette, {}};
            std::vector<PiecePlacement> placements;
            for (const LevelBlock& b : level.blocks) {
                ASSERT_NE(Shapes().byId(b.shapeId), nullptr);
                problem.pieces.push_back(TilingPiece{{Shapes().byId(b.shapeId)->cells}});
                // Pieces and placements grow together, because a placement belongs to the piece at
                // the same index.
                placements.push_back(PiecePlacement{0, b.column, b.row});
            }
            EXPECT_TRUE(TilesExactly(problem, placements)) << level.picture;
            // Skips the first level, as l - 1 would wrap round at 0. Equal scores are allowed.
            if (l > 0) {
                EXPECT_GE(level.difficulty.score, world.levels[l - 1].difficulty.score)
                    << world.name << " goes from the easiest level to the hardest";
            }
        }
    }
    for (const LevelDesign& level : levels.worlds[1].levels) {
        EXPECT_EQ(level.difficulty.solutions, 1u) << level.picture;
        EXPECT_GE(level.difficulty.lookAlikePairs, 2) << level.picture;
        EXPECT_GE(level.blocks.size(), 6u) << level.picture;
    }
    testing::TempDir data;
    std::ifstream shapes(kShapes, std::ios::binary);
    std::ostringstream text;
    text << shapes.rdbuf();
    // The validator is given a folder, so the shapes must lie beside the levels. They are copied
    // byte for byte through binary streams.
    data.write("block_shapes.ini", text.str());
    data.write("levels.ini", LevelsIniText(levels.worlds, "Two small worlds."));
    ValidationRules rules;
    rules.worldNames = {"WHITE", "RED"};
    // Each world of the plan has only three levels, so the minimum is set to match.
    rules.minLevelsPerWorld = 3;
    Validation v = ValidateLevels(data.path().string(), rules);
    EXPECT_TRUE(v.passed()) << v.problems.front();
    EXPECT_EQ(v.levels, 6);
}

TEST(LevelGenerator, TheSamePlanGivesTheSameFileOnAnyNumberOfThreads) {
    std::string once = LevelsIniText(GenerateLevels(SmallPlan(), kShapes, 1).worlds, "");
    std::string again = LevelsIniText(GenerateLevels(SmallPlan(), kShapes, 3).worlds, "");
    EXPECT_EQ(once, again);
    // Names block 5 of level 2 in world 1. It must exist, since the RED goal asks for at least six
    // blocks, counted from 0.
    EXPECT_NE(once.find("[block_1_2_5]"), std::string::npos);
}

TEST(LevelGenerator, SaysWhyALevelCannotBeMade) {
    std::vector<PlannedWorld> plan = {
        {4, 4, {{"no_such_picture", 1, {}}, {"square", 2, {5, 5, 1, 1, 1, 0, 0}}}}};
    GeneratedLevels levels = GenerateLevels(plan, kShapes, 1);
    // The whole list is compared, so the failures must come in plan order with nothing added. A
    // failed level is dropped, but its world stays in the result with no levels.
    EXPECT_EQ(levels.failures, (std::vector<std::string>{
                                   "world 0 level 0 (no_such_picture): there is no such picture",
                                   "world 0 level 1 (square): no cut meets its goal"}));
    EXPECT_TRUE(levels.worlds.front().levels.empty());
}

}  // namespace
}  // namespace tessera::tools
