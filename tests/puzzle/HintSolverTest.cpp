/*
 * Feeds small hand-drawn puzzles to SolveSilhouette and checks both whether it finds a placement
 * and whether that placement is valid. Silhouettes and pieces are drawn in the same text pictures,
 * which become lists of cells. ExpectValid rebuilds the covered tiles from the returned origins
 * instead of comparing them with one stored answer, so a puzzle may have several right solutions.
 * The last test limits the number of tries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "puzzle/HintSolver.hpp"

namespace tessera {
namespace {

// A picture drawn in rows of '#' (silhouette) and '.' (board).
std::vector<BoardCell> Picture(const std::vector<std::string>& rows) {
    std::vector<BoardCell> cells;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#') {
                cells.push_back(BoardCell{static_cast<int>(x), static_cast<int>(y)});
            }
        }
    }
    return cells;
}

// Cells count from the drawing's top left corner, and an origin says where that corner lands on
// the board, even if the corner itself is a '.'.
SolverPiece Piece(const std::vector<std::string>& rows, int key) {
    return SolverPiece{Picture(rows), key};
}

const SolverPiece kSquare = Piece({"##", "##"}, 0);
const SolverPiece kBar = Piece({"###"}, 1);
const SolverPiece kEl = Piece({"#.", "##"}, 2);
const SolverPiece kDot = Piece({"#"}, 3);

// Every piece lies on the silhouette, none overlaps another, the fixed ones kept their origin.
void ExpectValid(const SolverPuzzle& puzzle, const std::vector<BoardCell>& origins) {
    // Guards the indexing below; on a mismatch it leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(origins.size(), puzzle.pieces.size());
    std::set<std::pair<int, int>> silhouette;
    for (const BoardCell& c : puzzle.silhouette) {
        silhouette.insert({c.x, c.y});
    }
    std::set<std::pair<int, int>> covered;
    for (std::size_t i = 0; i < origins.size(); ++i) {
        // An entry that is missing or nullopt leaves the piece free to lie anywhere.
        if (i < puzzle.fixed.size() && puzzle.fixed[i]) {
            EXPECT_EQ(origins[i], *puzzle.fixed[i]) << "piece " << i << " was fixed";
        }
        for (const BoardCell& c : puzzle.pieces[i].cells) {
            std::pair<int, int> at{origins[i].x + c.x, origins[i].y + c.y};
            EXPECT_TRUE(silhouette.count(at)) << "piece " << i << " leaves the silhouette";
            // insert reports false for a tile that an earlier piece already took. A square at
            // origin 1, 0 takes columns 1 and 2 of rows 0 and 1.
            EXPECT_TRUE(covered.insert(at).second) << "piece " << i << " overlaps another";
        }
    }
}

TEST(HintSolver, FindsAPlacementThatKeepsTheFixedBlocksOrSaysThereIsNone) {
    using Fixed = std::vector<std::optional<BoardCell>>;
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        std::vector<SolverPiece> pieces;
        Fixed fixed;
        bool solvable;
    };
    // The fixed square at column 1 leaves columns 0 and 3, each one tile wide, so the second
    // square has no place. At column 3 it would reach column 4, past the last column. The mix has
    // 3 + 4 + 2 = 9 tiles for 3 + 3 + 1 + 1 + 1 cells, so it must cover the picture exactly.
    const Case cases[] = {
        {"two squares side by side", {"####", "####"}, {kSquare, kSquare}, {}, true},
        {"one square kept on the right",
         {"####", "####"},
         {kSquare, kSquare},
         Fixed{std::nullopt, BoardCell{2, 0}},
         true},
        {"one square in the middle leaves no room",
         {"####", "####"},
         {kSquare, kSquare},
         Fixed{BoardCell{1, 0}, std::nullopt},
         false},
        {"a fixed block off the silhouette",
         {"####", "####"},
         {kSquare, kSquare},
         Fixed{BoardCell{3, 0}, std::nullopt},
         false},
        {"two fixed blocks on one another",
         {"###"},
         {kDot, kDot, kDot},
         Fixed{BoardCell{1, 0}, BoardCell{1, 0}, std::nullopt},
         false},
        {"a mix that needs the el turned into the corner",
         {"###.", "####", "..##"},
         {kBar, kEl, kDot, kDot, kDot},
         {},
         true},
        {"more blocks than tiles", {"###"}, {kSquare}, {}, false},
        {"fewer blocks than tiles: some stay empty", {"#####"}, {kBar}, {}, true},
        {"the search cannot start on the first free tile", {"#.", "##"}, {kEl}, {}, true},
        {"all fixed and consistent",
         {"##"},
         {kDot, kDot},
         Fixed{BoardCell{1, 0}, BoardCell{0, 0}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SolverPuzzle puzzle{Picture(c.picture), c.pieces, c.fixed};
        // Cases written with {} get one nullopt for each piece here.
        puzzle.fixed.resize(puzzle.pieces.size());
        std::optional<std::vector<BoardCell>> origins = SolveSilhouette(puzzle);
        ASSERT_EQ(origins.has_value(), c.solvable);
        if (origins) {
            ExpectValid(puzzle, *origins);
        }
    }
}

TEST(HintSolver, GivesUpWhenItsBudgetRunsOut) {
    std::vector<SolverPiece> dots(16, kDot);
    SolverPuzzle puzzle{Picture({"####", "####", "####", "####"}), dots, {}};
    puzzle.fixed.resize(dots.size());
    // Running out of tries gives the same empty result as a puzzle without a solution. The dots
    // fit on any free tile, so the second call shows that only the budget stood in the way.
    EXPECT_FALSE(SolveSilhouette(puzzle, 5)) << "16 placements need more than 5 tries";
    EXPECT_TRUE(SolveSilhouette(puzzle, 100));
}

}  // namespace
}  // namespace tessera
