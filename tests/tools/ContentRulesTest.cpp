/*
 * Judges made-up content instead of shipped levels. GoodContent builds two worlds that just meet
 * the limits set in Rules, and JudgeContent must pass them with known figures. The second test
 * then breaks a fresh copy in one way per case and looks for the matching message, so a change to
 * GoodContent or Rules shifts the numbers in both tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/lib/ContentRules.hpp"

namespace tessera::tools {
namespace {

// Two worlds of eight levels that keep every rule: WHITE from two teaching levels to 3
// guesses, RED from 2 to 5, half of RED's blocks with five squares, each level with blocks of
// its own and a bar of its own length for its silhouette.
std::vector<MeasuredWorld> GoodContent() {
    // Guesses for each level, one row per world. The medians are 1.5 for WHITE and 3.5 for RED,
    // and both figures turn up again in the expectations below.
    const std::vector<double> curves[] = {{0, 0, 1, 1, 2, 2, 3, 3}, {2, 2, 3, 3, 4, 4, 5, 5}};
    std::vector<MeasuredWorld> worlds;
    // Runs on across both worlds, so the 16 levels take two ids each, 0 to 31, and no shape is
    // used twice.
    int shape = 0;
    for (int w = 0; w < 2; ++w) {
        MeasuredWorld world{w, w == 0 ? "WHITE" : "RED", {}};
        for (int l = 0; l < 8; ++l) {
            MeasuredLevel level;
            level.worldId = w;
            level.levelId = l;
            level.name = "picture " + std::to_string(w) + "." + std::to_string(l);
            // The lengths run from 1 (world 0, level 0) to 16 (world 1, level 7), so no two
            // silhouettes are equal.
            level.silhouette = PolyominoFromPicture({std::string(8 * w + l + 1, '#')});
            level.shapeIds = {shape, shape + 1};
            shape += 2;
            // RED gets one five-square block in each level, 8 of its 16 blocks, which is exactly
            // the share of 0.5 that Rules asks for.
            level.blockSquares = {w == 0 ? 3 : 5, 4};
            level.effort = PersonEffort{true, curves[w][static_cast<size_t>(l)], 2, 1, true};
            world.levels.push_back(level);
        }
        worlds.push_back(world);
    }
    return worlds;
}

// The limits sit right at what GoodContent reaches, 32 shapes and half of world 1's blocks, so the
// passing test also shows that meeting a limit exactly is enough. Fields not set here keep their
// defaults.
ContentRules Rules() {
    ContentRules rules;
    rules.teachingLevels = 2;
    rules.minShapesUsed = 32;
    rules.minFiveSquareShare = {{1, 0.5}};
    rules.mostLikeness = 0;  // bars of nearly equal length are alike
    return rules;
}

// Returns a reference so that a case can change the content in place. The indexes are not checked,
// so w must be 0 or 1 and l from 0 to 7.
MeasuredLevel& At(std::vector<MeasuredWorld>& worlds, int w, int l) {
    return worlds[static_cast<size_t>(w)].levels[static_cast<size_t>(l)];
}

TEST(ContentRules, GoodContentPassesWithItsFigures) {
    ContentVerdict v = JudgeContent(GoodContent(), 91, Rules());
    EXPECT_TRUE(v.problems.empty()) << ::testing::PrintToString(v.problems);
    ASSERT_EQ(v.worlds.size(), 2u);
    const WorldFigures& red = v.worlds[1];
    EXPECT_EQ(red.levels, 8);
    EXPECT_DOUBLE_EQ(red.median, 3.5);
    EXPECT_DOUBLE_EQ(red.least, 2);
    EXPECT_DOUBLE_EQ(red.most, 5);
    // RED's guesses come in equal pairs, so the test asks for a strong correlation and not for an
    // exact 1.
    EXPECT_GT(red.rankCorrelation, 0.9);
    EXPECT_EQ(red.shapesUsed, 16);
    EXPECT_DOUBLE_EQ(red.fiveSquareShare, 0.5);
    EXPECT_EQ(v.shapesUsed, 32);
    std::string report = FiguresReport(v);
    EXPECT_NE(report.find("all shapes used: 32 of 91"), std::string::npos) << report;
    EXPECT_NE(report.find("RED guesses, level by level: 2 2 3 3 4 4 5 5"), std::string::npos)
        << report;
}

// Each broken rule is reported, naming the world or level it is about.
TEST(ContentRules, EachBrokenRuleIsNamed) {
    using Change = std::function<void(std::vector<MeasuredWorld>&, ContentRules&)>;
    // Writes through the optional effort, so the level must still have one; GoodContent gives one
    // to each level.
    auto guesses = [](std::vector<MeasuredWorld>& c, int w, int l, double g) {
        At(c, w, l).effort->guesses = g;
    };
    // The expected text is matched as a part of a problem, so it may stop before a figure that the
    // case does not want to pin.
    struct Case {
        const char* name;
        Change change;
        std::string expected;
    };
    const Case cases[] = {
        {"a world in no order",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) {
             for (int l = 0; l < 8; ++l) {
                 // Gives 5 2 4 3 3 4 2 5: the same values as before in another order, so the
                 // median stays 3.5 and only the rise from level to level is lost.
                 guesses(c, 1, l, l % 2 == 0 ? 5 - l / 2 : 2 + l / 2);
             }
         },
         "world 1 (RED): the rank correlation of level and guesses is"},
        {"a world no harder than the one before",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) {
             for (int l = 0; l < 8; ++l) {
                 // Copies WHITE's curve, which still rises, so the order within RED stays good.
                 // The equal medians of 1.50 show that a tie counts as no harder.
                 guesses(c, 1, l, At(c, 0, l).effort->guesses);
             }
         },
         "world 1 (RED): its median of 1.50 guesses is not above the 1.50 of world 0 (WHITE)"},
        {"an easy level late",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) { guesses(c, 1, 5, 1.5); },
         "world 1 level 5 needs 1.50 guesses in the second half of its world, fewer than the "
         "2.00 of the median of the first quarter"},
        {"a teaching level with a guess",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) { guesses(c, 0, 1, 0.5); },
         "world 0 level 1 should teach, as the first 2 levels do, with 2 or 3 blocks and no "
         "guess; it has 2 blocks and needs 0.50 guesses"},
        {"a teaching level with four blocks",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) {
             // The guesses stay at 0, so the number of blocks alone breaks the teaching rule.
             At(c, 0, 0).shapeIds = {90, 91, 92, 93};
             At(c, 0, 0).blockSquares = {1, 1, 2, 2};
         },
         "world 0 level 0 should teach, as the first 2 levels do, with 2 or 3 blocks and no "
         "guess; it has 4 blocks"},
        {"too few five-square blocks",
         [&](std::vector<MeasuredWorld>& c, ContentRules&) {
             // Leaves 7 of RED's 16 blocks with five squares, 43.75%, which the message rounds to
             // 44%.
             At(c, 1, 3).blockSquares = {4, 4};
         },
         "world 1 (RED): 44% of its blocks have five squares, below 50%"},
        {"too few shapes",
         [](std::vector<MeasuredWorld>&, ContentRules& r) { r.minShapesUsed = 85; },
         "the levels use 32 of the 91 shapes, fewer than 85"},
        {"the same blocks twice in a world",
         [](std::vector<MeasuredWorld>& c, ContentRules&) {
             // The two ids are swapped, 21 and 20 against 20 and 21, so the match must ignore the
             // order of the blocks. Level 6 also gives up its own two shapes, leaving 30 in use.
             At(c, 1, 6).shapeIds = {At(c, 1, 2).shapeIds[1], At(c, 1, 2).shapeIds[0]};
         },
         "world 1 level 2 (picture 1.2) and world 1 level 6 (picture 1.6) use the same blocks"},
        {"a level without a name",
         [](std::vector<MeasuredWorld>& c, ContentRules&) { At(c, 0, 4).name = ""; },
         "world 0 level 4 has no name"},
        {"a level the model gave up on",
         [](std::vector<MeasuredWorld>& c, ContentRules&) {
             At(c, 1, 7).effort->complete = false;
             At(c, 1, 7).effort->positions = 2000;
         },
         "world 1 level 7: the person model gave up after 2000 positions"},
        {"a level too large to measure",
         [](std::vector<MeasuredWorld>& c, ContentRules&) { At(c, 1, 7).effort.reset(); },
         "world 1 level 7: its silhouette is too large to measure"},
    };
    for (const Case& c : cases) {
        std::vector<MeasuredWorld> content = GoodContent();
        ContentRules rules = Rules();
        c.change(content, rules);
        ContentVerdict v = JudgeContent(content, 91, rules);
        bool found = false;
        for (const std::string& p : v.problems) {
            // Other problems may stand beside the expected one, as one change can break several
            // rules: the repeated blocks also bring the shapes used below 32.
            found = found || p.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": " << ::testing::PrintToString(v.problems);
    }
}

}  // namespace
}  // namespace tessera::tools
