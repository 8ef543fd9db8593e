/*
 * Checks the two stocks that levels are made from: the silhouette pictures and the block shapes.
 * Each picture is run through the same check that is tested on deliberately bad drawings, where an
 * empty string means no problem. The shape file is compared with a generated list of fixed
 * polyominoes, and a small broken file shows which sections the reader drops and what it reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/TempDir.hpp"
#include "tools/lib/ShapeLibrary.hpp"
#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {
namespace {

TEST(Silhouettes, EveryPictureSuitsTheBoard) {
    std::set<std::string> names;
    for (const SilhouettePicture& p : SilhouettePictures()) {
        EXPECT_EQ(SilhouetteProblem(p), "") << p.name;
        // insert() returns false in second when the name is already in the set, which is how a
        // repeated name shows up.
        EXPECT_TRUE(names.insert(p.name).second) << p.name << " is drawn twice";
    }
    // Six worlds of at least 40 levels, each with its own picture.
    EXPECT_GE(names.size(), 6u * 40u);
    ASSERT_TRUE(FindSilhouettePicture("heart").has_value());
    EXPECT_EQ(SilhouetteCells(*FindSilhouettePicture("heart")).size(), 13);
    EXPECT_FALSE(FindSilhouettePicture("no such picture").has_value());
}

// The message is compared whole, so a picture breaking several rules also pins which one is
// reported: "..." has empty edges too, but must be called a picture without tiles.
TEST(Silhouettes, NamesWhatIsWrongWithAPicture) {
    struct Case {
        std::vector<std::string> rows;
        std::string problem;
    };
    const Case cases[] = {
        {{"##########"}, "is 10 columns wide"},
        {{"#", "#", "#", "#", "#", "#", "#"}, "is 7 rows high"},
        {{"#.#"}, "falls apart"},
        {{"..", ".#"}, "has an empty row or column at its edge"},
        {{"##", "#"}, "has rows of different lengths"},
        {{"#x"}, "has a character that is neither '#' nor '.'"},
        {{"..."}, "has no tiles"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SilhouetteProblem(SilhouettePicture{"test", c.rows}), c.problem);
    }
}

// The shipped shape file holds exactly the fixed polyominoes of 1 to 5 squares, each in the
// grid's top-left corner.
TEST(ShapeLibrary, ShippedShapesAreEveryFixedPolyomino) {
    std::vector<std::string> problems;
    ShapeLibrary shipped =
        ReadShapeLibrary(std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini", &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::set<Polyomino> expected;
    for (const Polyomino& p : FixedPolyominoes(5)) {
        expected.insert(p);
    }
    std::set<Polyomino> found;
    for (const LibraryShape& s : shipped.shapes()) {
        found.insert(s.cells);
        EXPECT_EQ(s.cells, s.cells.normalized()) << "block_" << s.id;
        // The set above would hide a shape listed under two ids. Looking the id up from the cells
        // exposes it, as idOf can give only one of them.
        EXPECT_EQ(shipped.idOf(s.cells), s.id);
    }
    // There are 1, 2, 6, 19 and 63 fixed polyominoes of 1 to 5 squares, 91 together.
    EXPECT_EQ(FixedPolyominoes(5).size(), 91u);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(GeneratedShapeLibrary().shapes().size(), 91u);
}

// Digits fill the grid row by row, so size 2 with 1110 is a full top row and one square below its
// left end; the quotes around them are ignored. Size 3 needs 9 digits, so block_3 with 8 is
// dropped. Section block_201 is well formed, yet it yields neither a shape nor a problem.
TEST(ShapeLibrary, LeavesOutUnusableShapesAndSaysWhy) {
    testing::TempDir dir;
    std::string path = dir.write("block_shapes.ini",
                                 "[block_0]\nshape_size=2\nshape=\"1110\"\n"
                                 "[block_3]\nshape_size=3\nshape=11100000\n"
                                 "[block_4]\nshape=1\n"
                                 "[block_5]\nshape_size=1\nshape=x\n"
                                 "[block_201]\nshape_size=1\nshape=1\n");
    std::vector<std::string> problems;
    ShapeLibrary library = ReadShapeLibrary(path, &problems);
    ASSERT_EQ(library.shapes().size(), 1u);
    EXPECT_EQ(library.byId(0)->cells, PolyominoFromPicture({"##", "#."}));
    EXPECT_EQ(library.byId(0)->gridSize, 2);
    EXPECT_EQ(library.byId(201), nullptr);
    // Comparing the whole list also fixes the order of the problems and rules out extra ones.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "[block_3] shape has 8 digits, not 9",
                            "[block_4] shape_size is missing or not a whole number above 0",
                            "[block_5] shape has a character that is not 0 or 1",
                        }));
}

}  // namespace
}  // namespace tessera::tools
