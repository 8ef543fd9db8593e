#include <gtest/gtest.h>

#include "tools/lib/Cutter.hpp"
#include "tools/lib/PersonModel.hpp"

namespace tessera::tools {
namespace {

TilingProblem Puzzle(const std::vector<std::string>& region,
                     const std::vector<std::vector<std::string>>& pieces) {
    TilingProblem problem{PolyominoFromPicture(region), {}};
    for (const std::vector<std::string>& piece : pieces) {
        problem.pieces.push_back(TilingPiece{{PolyominoFromPicture(piece)}});
    }
    return problem;
}

// Small puzzles whose expectations can be worked out by hand: a guess is a placement made
// while no block has one place left and no tile one placement that covers it; the model tries
// the choices of the tile with the fewest in random order.
TEST(PersonModel, CountsGuessesAsAnExpectationOverEveryOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> region;
        std::vector<std::vector<std::string>> pieces;
        bool solvable;
        double guesses;
        double placements;
    };
    const Case cases[] = {
        // The bar fits only along the top; the square then has one tile left.
        {"a block with one place", {"###", "#.."}, {{"###"}, {"#"}}, true, 0, 2},
        // Tile (0, 0) is covered by one placement of the two equal upright dominoes alone.
        {"a tile with one placement", {"##", "##"}, {{"#", "#"}, {"#", "#"}}, true, 0, 2},
        // Tile (0, 0) takes the domino or a square; either way the rest is forced.
        {"two choices, both right", {"##", "##"}, {{"#", "#"}, {"#"}, {"#"}}, true, 1, 3},
        // A square first leaves a bar of three with the same two choices again: half the time
        // one guess, half the time two.
        {"a bar of four", {"####"}, {{"##"}, {"#"}, {"#"}}, true, 1.5, 3},
        // Tile (3, 1) takes a flat domino or the square (one guess). After the domino, tile
        // (2, 0) takes the other flat domino, and all is forced, or the square, which leaves a
        // 2 x 2 for one flat and one upright domino: two guesses, both wrong, before backing
        // out. So that side costs 1 + (2 + 1) / 2 + 1 = 3.5 guesses, and the square first
        // costs 1 + 1, half the time each: 2.75.
        {"a guess that fails",
         {"###.", "####"},
         {{"##"}, {"#", "#"}, {"##"}, {"#"}},
         true,
         2.75,
         4.75},
        // The upright domino must take the middle; the other then has no place.
        {"no tiling", {"###", ".#."}, {{"##"}, {"#", "#"}}, false, 0, 0},
        {"squares that do not add up", {"##"}, {{"#"}}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::optional<PersonEffort> effort = MeasurePersonEffort(Puzzle(c.region, c.pieces));
        ASSERT_TRUE(effort) << c.name;
        EXPECT_EQ(effort->solvable, c.solvable) << c.name;
        EXPECT_TRUE(effort->complete) << c.name;
        if (c.solvable) {
            EXPECT_DOUBLE_EQ(effort->guesses, c.guesses) << c.name;
            EXPECT_DOUBLE_EQ(effort->placements, c.placements) << c.name;
        }
    }
}

TEST(PersonModel, TheOrderOfTheBlocksPlaysNoPart) {
    Polyomino board = PolyominoFromPicture({"######", "######", "######", "######"});
    std::optional<std::vector<Polyomino>> parts = RandomPartition(board, 6, 3, 5, 7);
    ASSERT_TRUE(parts);
    TilingProblem forward{board, {}};
    TilingProblem backward{board, {}};
    for (size_t i = 0; i < parts->size(); ++i) {
        forward.pieces.push_back(TilingPiece{{(*parts)[i].normalized()}});
        backward.pieces.push_back(TilingPiece{{(*parts)[parts->size() - 1 - i].normalized()}});
    }
    std::optional<PersonEffort> a = MeasurePersonEffort(forward);
    std::optional<PersonEffort> b = MeasurePersonEffort(backward);
    ASSERT_TRUE(a && b && a->solvable);
    EXPECT_GT(a->guesses, 0);
    EXPECT_DOUBLE_EQ(a->guesses, b->guesses);
    EXPECT_DOUBLE_EQ(a->placements, b->placements);
}

TEST(PersonModel, SaysWhenItCannotMeasure) {
    // A board of 72 cells is beyond the model; the game's silhouettes have 54 at most.
    EXPECT_FALSE(MeasurePersonEffort(Puzzle({"#########", "#########", "#########", "#########",
                                             "#########", "#########", "#########", "#########"},
                                            {{"#"}})));
    TilingProblem squares = Puzzle({"####", "####"}, {});
    for (int i = 0; i < 8; ++i) {
        squares.pieces.push_back(TilingPiece{{PolyominoFromPicture({"#"})}});
    }
    squares.pieces.resize(4);
    squares.pieces.push_back(TilingPiece{{PolyominoFromPicture({"##"})}});
    squares.pieces.push_back(TilingPiece{{PolyominoFromPicture({"#", "#"})}});
    std::optional<PersonEffort> cut = MeasurePersonEffort(squares, 2);
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->complete);
}

}  // namespace
}  // namespace tessera::tools
