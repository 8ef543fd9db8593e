/*
 * Feeds the loaders broken content and checks both the report and what is left to play with. The
 * table of cases swaps one good file for a faulty one, reads everything twice and expects one
 * exact log line. The tests after it look at the returned data: which parts of a level, block or
 * shape survive a fault in another part. The last test throws junk at all three files and asks
 * only that the loaders return and close the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "runtime/Runtime.hpp"
#include "tests/content/ContentGame.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::ContentGame;
using testing::TempDir;

// Three valid components, appended where colour is not under test so that it adds no report of its
// own.
constexpr const char* kColour = "color_r=1\ncolor_g=2\ncolor_b=3\n";

// Well-formed files; each case replaces one of them.
std::string GoodLevels() {
    // A full 2 by 2 silhouette and one block, whose shape_id 0 matches [block_0] in the good
    // shapes below.
    return std::string("[level_0_0]\nsolutionWidth=2\nsolution=1111\n") + kColour +
           "[block_0_0_0]\nshape_id=0\n" + kColour;
}
// The smallest valid shape: size 1 needs 1 x 1 = 1 digit.
constexpr const char* kGoodShapes = "[block_0]\nshape_size=1\nshape=1\n";
// Same rules as a block shape, but the digits are under world_room_shape instead of shape.
constexpr const char* kGoodWorldShapes = "[world_0]\nshape_size=1\nworld_room_shape=1\n";

// Declare it before the ContentGame that reads from it, so that the folder object is destroyed
// last.
struct ContentFolder {
    explicit ContentFolder(const std::string& file = "", const std::string& text = "") {
        dir.write(kLevelsFile, GoodLevels());
        dir.write(kBlockShapesFile, kGoodShapes);
        dir.write(kWorldShapesFile, kGoodWorldShapes);
        // Runs last so that the faulty text takes the place of the good one. The whole file is
        // replaced, so the text must bring along any section the case still needs.
        if (!file.empty()) {
            dir.write(file, text);
        }
    }
    TempDir dir;
};

// Reads everything the screens would read, as start-up and the game screen do.
void ReadAllContent(Game& game) {
    // Has to come before LoadBlocks, which resolves shape ids against this list.
    game.g.blockShapes = LoadShapes(game);
    game.g.worldSelectionPageShapes = LoadWorldSelectionPageShapes(game);
    // The results are dropped because the caller looks at the log. This call and the next two all
    // go through [level_0_0], so a fault there is met several times in a single pass.
    LoadWorlds(game);
    LoadLevels(game, 0);
    GetLevelTransferObj(game, 0, 0);
    LoadBlocks(game, 0, 0);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores; logLine is the complete expected line.
struct MalformedCase {
    const char* name;
    const char* file;
    std::string text;
    const char* logLine;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MalformedCase. Without it, a failure would print the struct as raw bytes.
void PrintTo(const MalformedCase& m, std::ostream* os) {
    *os << m.name;
}

class MalformedContentTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedContentTest, IsLoggedOnceNamingFileSectionAndKey) {
    const MalformedCase& m = GetParam();
    ContentFolder folder(m.file, m.text);
    ContentGame c(folder.dir.path().string());
    ReadAllContent(c.game);
    // The second pass stands for a screen opened again. A count of 0 would mean the fault went
    // unreported, and 2 that it was repeated.
    ReadAllContent(c.game);
    EXPECT_EQ(std::count(c.log().begin(), c.log().end(), m.logLine), 1)
        << "log:\n"
        << ::testing::PrintToString(c.log());
    EXPECT_FALSE(c.game.ini.isOpen());
}

// The lines passed in must end with a newline, or the last one would run into color_r=1. There is
// no block section, so LoadBlocks has nothing to report.
std::string Level(const std::string& lines) {
    return "[level_0_0]\n" + lines + kColour;
}
std::string Shape(const std::string& lines) {
    return "[block_0]\n" + lines;
}
// Puts a valid one-tile level in front, since a block is under test. Unlike Level, it adds no
// colour to the block, so a case can leave the colour out.
std::string Block(const std::string& lines) {
    return "[level_0_0]\nsolutionWidth=1\nsolution=1\n" + std::string(kColour) + "[block_0_0_0]\n" +
           lines;
}

// Some numbers need care. Positions count from 1, so the x in "11x1" is at 3. 99999999999 does not
// fit a 32-bit int and is reported as no whole number. Size 100000 squared is 10000000000, so the
// product must be computed in a wider type. SolutionEmpty and ShapeOffCorner are reported without
// anything being left out. A shape that is left out also causes a message box when the good level
// asks for it, which this test does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedContentTest,
    ::testing::Values(
        MalformedCase{"WidthMissing", kLevelsFile, Level("solution=11\n"),
                      "levels.ini: [level_0_0] solutionWidth is missing; the level has no tiles"},
        MalformedCase{"WidthZero", kLevelsFile, Level("solutionWidth=0\nsolution=11\n"),
                      "levels.ini: [level_0_0] solutionWidth = 0 is not above zero; the level "
                      "has no tiles"},
        MalformedCase{"WidthNotWhole", kLevelsFile, Level("solutionWidth=1.5\nsolution=11\n"),
                      "levels.ini: [level_0_0] solutionWidth = '1.5' is not a whole number; the "
                      "level has no tiles"},
        MalformedCase{"WidthHuge", kLevelsFile, Level("solutionWidth=99999999999\nsolution=11\n"),
                      "levels.ini: [level_0_0] solutionWidth = '99999999999' is not a whole "
                      "number; the level has no tiles"},
        MalformedCase{"SolutionMissing", kLevelsFile, Level("solutionWidth=2\n"),
                      "levels.ini: [level_0_0] solution is missing; the level has no tiles"},
        MalformedCase{"SolutionRagged", kLevelsFile, Level("solutionWidth=4\nsolution=1111111\n"),
                      "levels.ini: [level_0_0] solution has 7 digits, not a multiple of "
                      "solutionWidth 4; the level has no tiles"},
        MalformedCase{"SolutionNotDigits", kLevelsFile, Level("solutionWidth=2\nsolution=11x1\n"),
                      "levels.ini: [level_0_0] solution has 'x' at position 3, not a digit; the "
                      "level has no tiles"},
        MalformedCase{"SolutionEmpty", kLevelsFile, Level("solutionWidth=2\nsolution=0000\n"),
                      "levels.ini: [level_0_0] solution has no tile"},
        MalformedCase{"ColourMissing", kLevelsFile,
                      "[level_0_0]\nsolutionWidth=1\nsolution=1\ncolor_r=1\ncolor_b=3\n",
                      "levels.ini: [level_0_0] color_g is missing; no colour"},
        MalformedCase{"ColourMinusOne", kLevelsFile,
                      "[level_0_0]\nsolutionWidth=1\nsolution=1\ncolor_r=-1\ncolor_g=2\n"
                      "color_b=3\n",
                      "levels.ini: [level_0_0] color_r = -1 is not a colour component (0 to "
                      "255); no colour"},
        MalformedCase{"ColourTooLarge", kLevelsFile,
                      "[level_0_0]\nsolutionWidth=1\nsolution=1\ncolor_r=1\ncolor_g=2\n"
                      "color_b=256\n",
                      "levels.ini: [level_0_0] color_b = 256 is not a colour component (0 to "
                      "255); no colour"},
        MalformedCase{"BlockColourMissing", kLevelsFile, Block("shape_id=0\n"),
                      "levels.ini: [block_0_0_0] color_r is missing; no colour"},
        MalformedCase{"BlockShapeIdNotANumber", kLevelsFile,
                      Block("shape_id=abc\n" + std::string(kColour)),
                      "levels.ini: [block_0_0_0] shape_id = 'abc' is not a whole number; no "
                      "shape"},
        MalformedCase{"BlockShapeIdMissing", kLevelsFile, Block(kColour),
                      "levels.ini: [block_0_0_0] shape_id is missing; no shape"},
        MalformedCase{"ShapeSizeMissing", kBlockShapesFile, Shape("shape=1\n"),
                      "block_shapes.ini: [block_0] shape_size is missing; the shape is left out"},
        MalformedCase{"ShapeSizeNegative", kBlockShapesFile, Shape("shape_size=-2\nshape=1\n"),
                      "block_shapes.ini: [block_0] shape_size = -2 is not above zero; the shape "
                      "is left out"},
        MalformedCase{"ShapeTextMissing", kBlockShapesFile, Shape("shape_size=1\n"),
                      "block_shapes.ini: [block_0] shape is missing; the shape is left out"},
        MalformedCase{"ShapeTextNull", kBlockShapesFile, Shape("shape_size=2\nshape=null\n"),
                      "block_shapes.ini: [block_0] shape has 'n' at position 1, not a digit; the "
                      "shape is left out"},
        MalformedCase{"ShapeTextNotSquare", kBlockShapesFile, Shape("shape_size=2\nshape=111\n"),
                      "block_shapes.ini: [block_0] shape has 3 digits, not shape_size x "
                      "shape_size = 4; the shape is left out"},
        MalformedCase{"ShapeTooLargeForItsText", kBlockShapesFile,
                      Shape("shape_size=100000\nshape=1\n"),
                      "block_shapes.ini: [block_0] shape has 1 digits, not shape_size x "
                      "shape_size = 10000000000; the shape is left out"},
        MalformedCase{"ShapeWithoutSquare", kBlockShapesFile, Shape("shape_size=2\nshape=0000\n"),
                      "block_shapes.ini: [block_0] shape has no square; the shape is left out"},
        MalformedCase{"ShapeOffCorner", kBlockShapesFile, Shape("shape_size=2\nshape=0001\n"),
                      "block_shapes.ini: [block_0] shape does not start in row 0 and column 0; "
                      "moved to the top-left corner"},
        MalformedCase{"WorldShapeTextMissing", kWorldShapesFile, "[world_0]\nshape_size=1\n",
                      "world_selection_page_shapes.ini: [world_0] world_room_shape is missing; "
                      "the shape is left out"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(MalformedContentOutcomeTest, ABrokenSilhouetteGivesALevelWithoutTiles) {
    // 7 digits do not divide into rows of 4, so the whole silhouette is dropped rather than its
    // last, short row.
    ContentFolder folder(kLevelsFile, Level("solutionWidth=4\nsolution=1111111\n"));
    ContentGame c(folder.dir.path().string());
    std::optional<LevelTransfer> level = GetLevelTransferObj(c.game, 0, 0);
    ASSERT_TRUE(level);
    // The size becomes 1 by 1 although the grid is empty, so width and height cannot tell that a
    // level has no tiles; the measured span of -10000 can.
    EXPECT_EQ(level->solutionWidth, 1);
    EXPECT_EQ(level->solutionHeight, 1);
    EXPECT_EQ(level->solution, Grid());
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(*level), -10000);
    EXPECT_EQ(level->color, (Color{1, 2, 3})) << "the rest of the level is still read";
}

TEST(MalformedContentOutcomeTest, ABadComponentLeavesNoColour) {
    // Two ways to end up without a colour: the level has a red of 300, above the limit of 255, and
    // the block has no colour keys. One bad component discards the valid green and blue with it.
    ContentFolder folder(kLevelsFile,
                         "[level_0_0]\nsolutionWidth=1\nsolution=1\ncolor_r=300\n"
                         "color_g=2\ncolor_b=3\n[block_0_0_0]\nshape_id=0\n");
    ContentGame c(folder.dir.path().string());
    c.game.g.blockShapes = LoadShapes(c.game);
    // A world takes its colour from its level 0, so the same bad value shows up in both lists.
    EXPECT_EQ(LoadWorlds(c.game).at(0).color, std::nullopt);
    EXPECT_EQ(LoadLevels(c.game, 0).at(0).color, std::nullopt);
    std::vector<BlockRef> blocks = LoadBlocks(c.game, 0, 0);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->color, std::nullopt);
    // The missing colour does not cost the block its shape.
    EXPECT_NE(blocks[0]->shapeInfo, nullptr);
}

TEST(MalformedContentOutcomeTest, ABlockOfABrokenShapeGetsTheMessageBoxAndNoShape) {
    // Shape 0 has 3 digits where 2 x 2 = 4 are needed and is left out; shape 1 is good. The block
    // in the good level file asks for shape 0.
    ContentFolder folder(kBlockShapesFile,
                         "[block_0]\nshape_size=2\nshape=111\n"
                         "[block_1]\nshape_size=1\nshape=1\n");
    ContentGame c(folder.dir.path().string());
    c.game.g.blockShapes = LoadShapes(c.game);
    ASSERT_EQ(c.game.g.blockShapes.size(), 1u);
    EXPECT_EQ(c.game.g.blockShapes[0]->shapeId, 1);
    std::vector<BlockRef> blocks = LoadBlocks(c.game, 0, 0);
    ASSERT_EQ(blocks.size(), 1u);
    // The list has an entry at index 0, but its id is 1. A lookup by position would hand the block
    // the wrong shape.
    EXPECT_EQ(blocks[0]->shapeInfo, nullptr);
    ASSERT_EQ(c.messageBoxes().size(), 1u);
    // The closing full stop keeps a longer id that begins with 0 from matching.
    EXPECT_NE(c.messageBoxes()[0].find("o id = 0."), std::string::npos);
}

TEST(MalformedContentOutcomeTest, AShapeOffTheCornerIsMovedIntoIt) {
    // The squares are at (1, 1), (2, 1) and (1, 2). Moving them up and left by one gives (0, 0),
    // (1, 0) and (0, 1), which is "110100000"; the size stays 3. The section number also shows
    // that shapes need not start at 0.
    ContentFolder folder(kBlockShapesFile, "[block_3]\nshape_size=3\nshape=000011010\n");
    ContentGame c(folder.dir.path().string());
    std::vector<ShapeRef> shapes = LoadShapes(c.game);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->shapeSize, 3);
    EXPECT_EQ(shapes[0]->shape, DecodeGrid("110100000", 3));
}

TEST(MalformedContentOutcomeTest, JunkFilesNeverCrashTheLoaders) {
    // The first text gets an explicit length because it begins with a NUL byte, where a plain C
    // string would end. The others push numbers to their limits: the largest and smallest 32-bit
    // ints as widths, 1e300, nan and inf, and 46341, the first whole number whose square no longer
    // fits a signed 32-bit int.
    const std::vector<std::string> junk = {
        std::string("\0\x01\xff[level_0_0\n=\n[]\n", 16),
        "[level_0_0]\nsolutionWidth=2147483647\nsolution=1\n[block_0_0_0]\nshape_id=1e300\n",
        "[level_0_0]\nsolutionWidth=-2147483648\nsolution=\n[level_0_1]\nsolutionWidth=nan\n",
        "[level_0_0]\nsolutionWidth=1\nsolution=" + std::string(5000, '1') + "\ncolor_r=inf\n",
        "[block_0]\nshape_size=46341\nshape=1\n[block_1]\nshape_size=3\nshape=999999999\n",
    };
    for (const std::string& text : junk) {
        // Each text goes into each of the three files, so a loader also meets sections meant for
        // another one. No log line is expected: what counts is that reading returns and leaves the
        // file closed.
        for (const char* file : {kLevelsFile, kBlockShapesFile, kWorldShapesFile}) {
            ContentFolder folder(file, text);
            ContentGame c(folder.dir.path().string());
            ReadAllContent(c.game);
            EXPECT_FALSE(c.game.ini.isOpen());
        }
    }
}

}  // namespace
}  // namespace tessera
