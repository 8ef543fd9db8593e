#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.hpp"
#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/LevelValidator.hpp"
#include "tools/lib/Polyomino.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {
namespace {

std::string ShippedFile(const std::string& name) {
    std::ifstream in(std::string(TESSERA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped id of the shape drawn by the picture rows.
int Shape(const std::vector<std::string>& rows) {
    static const ShapeLibrary shapes = [] {
        std::vector<std::string> problems;
        return ReadShapeLibrary(std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini",
                                &problems);
    }();
    return shapes.idOf(PolyominoFromPicture(rows)).value_or(-1);
}

struct FixtureBlock {
    int shapeId;
    std::string colour = "231 76 60";
};

// One level of world 0 as the level file writes it; colours as "r g b".
struct FixtureLevel {
    std::string width;
    std::string digits;
    std::vector<FixtureBlock> blocks;
    std::string colour = "234 251 252";
};

std::string ColourKeys(const std::string& rgb) {
    std::istringstream parts(rgb);
    std::string r, g, b;
    parts >> r >> g >> b;
    return "color_r=" + r + "\ncolor_g=" + g + "\ncolor_b=" + b + "\n";
}

// Named "picture ID" unless named otherwise.
std::string LevelText(const FixtureLevel& level, int id, std::string name = "") {
    name = name.empty() ? "picture " + std::to_string(id) : name;
    std::string text = "[level_0_" + std::to_string(id) + "]\nsolutionWidth=" + level.width +
                       "\nsolution=" + level.digits + "\n" + ColourKeys(level.colour) +
                       "name=" + name + "\n";
    for (size_t b = 0; b < level.blocks.size(); ++b) {
        text += "[block_0_" + std::to_string(id) + "_" + std::to_string(b) + "]\n" +
                ColourKeys(level.blocks[b].colour) +
                "shape_id=" + std::to_string(level.blocks[b].shapeId) + "\n";
    }
    return text;
}

// Level 0 is always good, so a broken level 1 is named by its number.
const FixtureLevel kGood{"3", "111100", {{Shape({"###"}), "231 76 60"}, {0, "52 152 219"}}};

// Blocks of one shape, in colours that keep the colour rule.
std::vector<FixtureBlock> Copies(int shapeId, int count) {
    std::vector<FixtureBlock> blocks;
    for (Color c : ChooseBlockColours(count, Color{234, 251, 252}, 1)) {
        blocks.push_back(
            {shapeId, std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b)});
    }
    return blocks;
}

// A bar of four cut into a bar of three and a square: other blocks and another silhouette.
const FixtureLevel kOtherGood{"4", "1111", {{Shape({"###"}), "231 76 60"}, {0, "52 152 219"}}};

// The good level 0, then `broken` as level 1 (named `name`), then whatever `more` holds.
Validation Validate(const FixtureLevel& broken, const std::string& shapes,
                    const ValidationRules& rules, const std::string& more = "",
                    const std::string& name = "") {
    testing::TempDir data;
    data.write("block_shapes.ini", shapes);
    data.write("levels.ini", LevelText(kGood, 0) + LevelText(broken, 1, name) + more);
    return ValidateLevels(data.path().string(), rules);
}

// One world of any length, judged level by level and pair by pair only.
ValidationRules OneWorld() {
    ValidationRules rules;
    rules.worldNames = {"WHITE"};
    rules.minLevelsPerWorld = 1;
    rules.content = ContentRules::PairsOnly();
    return rules;
}

TEST(LevelValidator, AGoodLevelPasses) {
    FixtureLevel other = kOtherGood;
    other.blocks[0].shapeId = Shape({"##"});
    other.blocks[1].shapeId = Shape({"##"});
    Validation v = Validate(other, ShippedFile("block_shapes.ini"), OneWorld());
    EXPECT_TRUE(v.passed()) << ::testing::PrintToString(v.problems);
    EXPECT_EQ(v.worlds, 1);
    EXPECT_EQ(v.levels, 2);
}

// Each broken level is named by world and level, with what is wrong with it.
TEST(LevelValidator, NamesEachKindOfBrokenLevel) {
    std::string shipped = ShippedFile("block_shapes.ini");
    // block_7 is moved off row 0; block_3 loses a digit.
    std::string offCorner = shipped;
    offCorner.replace(offCorner.find("shape=0111"), 10, "shape=0011");
    offCorner.replace(offCorner.find("shape=111000000"), 15, "shape=11100000");
    int i3 = Shape({"#", "#", "#"});
    int i4 = Shape({"#", "#", "#", "#"});
    int i5 = Shape({"#####"});
    struct Case {
        const char* name;
        FixtureLevel level;
        std::string shapes;
        std::string expected;
    };
    const Case cases[] = {
        {"missing shape",
         {"2", "11", {{Shape({"##"})}, {95}}},
         shipped,
         "world 0 level 1: block 1 names shape 95, which the block-shape file lacks"},
        {"shape off its corner",
         {"2", "0101", {{7}}},
         offCorner,
         "world 0 level 1: block 0's shape 7 does not start in row 0 and column 0 of its grid"},
        {"unusable shape section",
         {"1", "1", {{0}}},
         offCorner,
         "block_shapes.ini: [block_3] shape has 8 digits, not 9"},
        {"too few squares",
         {"3", "111111", {{Shape({"###"})}}},
         shipped,
         "world 0 level 1: the silhouette has 6 tiles but the blocks have 3 squares"},
        {"no tiling in the blocks' orientations",
         {"4", "1111", {{Shape({"#", "#"}), "244 67 54"}, {Shape({"#", "#"}), "33 150 243"}}},
         shipped,
         "world 0 level 1: the blocks do not tile the silhouette"},
        {"no silhouette",
         {"0", "", {{0}}},
         shipped,
         "world 0 level 1: solutionWidth is missing or not a whole number above 0"},
        {"digits that are no grid",
         {"2", "1x1", {{0}}},
         shipped,
         "world 0 level 1: solution is missing or has a character that is not 0 or 1"},
        {"not its world's colour",
         {"3", "111101", kGood.blocks, "1 2 3"},
         shipped,
         "world 0 level 1: the level's colour (1, 2, 3) is not its world's game colour (234, "
         "251, 252)"},
        {"blocks of one colour",
         {"3", "111100", {{Shape({"###"}), "52 152 219"}, {0, "52 152 219"}}},
         shipped,
         "world 0 level 1: colours: blocks 0 and 1 differ by 0.0 with normal vision"},
        {"wider than the board",
         {"11", std::string(11, '1'), {{i5}, {i5}, {0}}},
         shipped,
         "world 0 level 1: the silhouette does not fit the 9 x 16 board on 480 x 854"},
        // Eight upright bars of three under a silhouette six rows high: two layers of blocks,
        // the second reaches into the silhouette on the 11 rows of 480 x 640 with its third
        // block (the silhouette lies in the middle columns).
        {"blocks over the silhouette on 3:4",
         {"4", std::string(24, '1'), Copies(i3, 8)},
         shipped,
         "world 0 level 1: block 7 overlaps the silhouette on 480 x 640"},
        // Six upright bars of four: the sixth goes to row 7, too close for the stripe on the
        // desktop.
        {"no room for the stripe",
         {"4", std::string(24, '1'), Copies(i4, 6)},
         shipped,
         "world 0 level 1: the stripe's top edge lies -10 px below the silhouette, less than "
         "half a tile on 480 x 854"},
        // Nine bars of five, one to a row of the nine-column board: the ninth finds no place
        // with a free tile around it.
        {"no free tile around a block",
         {"9", std::string(45, '1'), Copies(i5, 9)},
         shipped,
         "world 0 level 1: block 8 touches block"},
    };
    for (const Case& c : cases) {
        Validation v = Validate(c.level, c.shapes, OneWorld());
        EXPECT_FALSE(v.passed()) << c.name;
        bool found = false;
        for (const std::string& p : v.problems) {
            found = found || p.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": " << ::testing::PrintToString(v.problems);
    }
}

// Problems of one level against another, and of sections no loader reaches, name both levels
// or the section.
TEST(LevelValidator, NamesRepeatedLevelsAndSectionsTheGameNeverReads) {
    std::string shipped = ShippedFile("block_shapes.ini");
    // Eight tiles against seven of them: 7 shared of 8 covered.
    FixtureLevel big{"4", "11111111", {{Shape({"####"})}, {Shape({"####"}), "52 152 219"}}};
    FixtureLevel bigLessOne{"4", "11111110", {{Shape({"####"})}, {Shape({"###"}), "52 152 219"}}};
    std::string farBlock = "[block_0_1_3]\nshape_id=0\n";
    std::string strayLevel = "[level_0_5]\nsolutionWidth=1\nsolution=1\n";
    struct Case {
        const char* name;
        FixtureLevel level;
        std::string more;
        std::string levelName;
        std::string expected;
    };
    const Case cases[] = {
        {"the same level twice", kGood, "", "hook",
         "world 0 level 0 (picture 0) and world 0 level 1 (hook) are the same level"},
        {"the same blocks", kOtherGood, "", "",
         "world 0 level 0 (picture 0) and world 0 level 1 (picture 1) use the same blocks"},
        {"near-identical silhouettes", big, LevelText(bigLessOne, 2), "",
         "world 0 level 1 (picture 1) and world 0 level 2 (picture 2) look alike: their "
         "silhouettes overlap 0.88, more than 0.85"},
        {"a gap in the block ids", kOtherGood, farBlock, "",
         "levels.ini: [block_0_1_3] is never read: it follows a gap in the block ids of world 0 "
         "level 1: there is no [block_0_1_2]"},
        {"a level after a gap", kOtherGood, strayLevel, "",
         "levels.ini: [level_0_5] is never read: there is no [level_0_2], where world 0's "
         "levels stop"},
        {"a section given twice", kOtherGood, LevelText(kOtherGood, 1), "",
         "levels.ini: [level_0_1] is given more than once"},
        {"one name twice", kOtherGood, "", "picture 0",
         "world 0 level 0 and world 0 level 1 are both named \"picture 0\""},
    };
    for (const Case& c : cases) {
        Validation v = Validate(c.level, shipped, OneWorld(), c.more, c.levelName);
        bool found = false;
        for (const std::string& p : v.problems) {
            found = found || p.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": " << ::testing::PrintToString(v.problems);
    }
}

TEST(LevelValidator, WantsSixWorldsOfFortyLevels) {
    Validation v = Validate(kOtherGood, ShippedFile("block_shapes.ini"), ValidationRules{});
    auto has = [&](const std::string& text) {
        return std::find(v.problems.begin(), v.problems.end(), text) != v.problems.end();
    };
    EXPECT_TRUE(has("the level file has 1 worlds, not 6"));
    EXPECT_TRUE(has("world 0 has 2 levels, fewer than 40"));
}

}  // namespace
}  // namespace tessera::tools
