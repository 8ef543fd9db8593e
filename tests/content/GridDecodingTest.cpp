/*
 * Pins down how a string of digits becomes a grid and how the occupied part of a grid is measured.
 * Digits fill the grid row by row, and cells are addressed as column, then row. The measuring
 * functions return the span of cells holding a 1, or -10000 when there is none, and the tests rely
 * on that value for empty shapes and levels alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "content/Content.hpp"

namespace tessera {
namespace {

using Cell = std::pair<int, int>;  // column, row

// Walks row by row, so expected lists must be in that order: they are compared as vectors.
std::vector<Cell> OccupiedCells(const Grid& grid) {
    std::vector<Cell> cells;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (grid.at(column, row) == 1) {
                cells.emplace_back(column, row);
            }
        }
    }
    return cells;
}

// The size serves both as the shape's stated size and as the width at which the text is cut into
// rows.
BlockTransfer BlockOf(const std::string& text, int size) {
    auto shape = std::make_shared<ShapeTransfer>();
    shape->shapeSize = size;
    shape->shape = DecodeGrid(text, size);
    BlockTransfer block;
    block.shapeInfo = shape;
    return block;
}

struct ShapeCase {
    std::string text;
    int size;
    std::vector<Cell> occupied;  // in row order
    int width;
    int height;
};

class ShapeGridTest : public ::testing::TestWithParam<ShapeCase> {};

// Digit i lands in column i % size and row i / size. In "0110" at size 2, digit 1 goes to (1, 0)
// and digit 2 to (0, 1).
TEST_P(ShapeGridTest, DecodesColumnFirstAndMeasuresTheOccupiedSpan) {
    const ShapeCase& c = GetParam();
    BlockTransfer block = BlockOf(c.text, c.size);
    const Grid& grid = block.shapeInfo->shape;
    EXPECT_EQ(grid.columns(), c.size);
    EXPECT_EQ(grid.rows(), c.size);
    EXPECT_EQ(OccupiedCells(grid), c.occupied);
    EXPECT_EQ(GetMinimalBlockWidth_inTiles(block), c.width);
    EXPECT_EQ(GetMinimalBlockHeight_inTiles(block), c.height);
}

// The span is measured between the outermost squares: "001110000" fills columns 0 to 2 and rows 0
// to 1, giving 3 by 2. Where "100000000" has one square, the empty rest of its 3 by 3 grid adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeGridTest,
    ::testing::Values(ShapeCase{"0110", 2, {{1, 0}, {0, 1}}, 2, 2},
                      ShapeCase{"001110000", 3, {{2, 0}, {0, 1}, {1, 1}}, 3, 2},
                      ShapeCase{"1", 1, {{0, 0}}, 1, 1}, ShapeCase{"100000000", 3, {{0, 0}}, 1, 1},
                      // Only a 1 is a square; other digits are kept but do not count.
                      ShapeCase{"2010", 2, {{0, 1}}, 1, 1},
                      ShapeCase{"0000", 2, {}, -10000, -10000}));

TEST(GridDecodingTest, KeepsEachDigitsValueInItsCell) {
    Grid grid = DecodeGrid("012345", 3);
    ASSERT_EQ(grid.columns(), 3);
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.at(2, 0), 2);
    EXPECT_EQ(grid.at(0, 1), 3);
    EXPECT_EQ(grid.at(2, 1), 5);
}

TEST(GridDecodingTest, TextsThatAreNoGridStayInsideTheirGrid) {
    EXPECT_EQ(DecodeGrid("1111", 0), Grid()) << "no width";
    EXPECT_EQ(DecodeGrid("1111", -1), Grid());
    EXPECT_EQ(DecodeGrid("", 3), Grid());
    EXPECT_EQ(DecodeGrid("null", 2).at(0, 0), 0) << "letters are not digits";
    Grid shortRow = DecodeGrid("11", 1000000000);
    EXPECT_EQ(shortRow.columns(), 2) << "a text shorter than its width makes no huge grid";
    EXPECT_EQ(OccupiedCells(shortRow), (std::vector<Cell>{{0, 0}, {1, 0}}));
    // Five digits at width 2 need a third row, and the last digit, number 4, falls at column 0 of
    // row 2.
    Grid ragged = DecodeGrid("11111", 2);
    EXPECT_EQ(ragged.rows(), 3);
    EXPECT_EQ(OccupiedCells(ragged).back(), Cell(0, 2));
}

TEST(FootprintTest, SolutionWidthCountsOnlyOccupiedColumnsOfTheSilhouette) {
    LevelTransfer level;
    level.solutionWidth = 4;
    level.solutionHeight = 3;
    // The rows are 0110, 0110 and 0111. Columns 1 to 3 are occupied over three rows, but only 1
    // and 2 over the first two.
    level.solution = DecodeGrid("011001100111", 4);
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(level), 3);

    level.solutionHeight = 2;  // the last row lies outside what is walked
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(level), 2);

    LevelTransfer empty;
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(empty), -10000);
}

TEST(FootprintTest, ABlockWithoutAShapeMeasuresAsEmpty) {
    BlockTransfer block;
    EXPECT_EQ(GetMinimalBlockWidth_inTiles(block), -10000);
    EXPECT_EQ(GetMinimalBlockHeight_inTiles(block), -10000);
}

}  // namespace
}  // namespace tessera
