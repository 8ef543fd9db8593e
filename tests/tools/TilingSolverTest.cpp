#include <gtest/gtest.h>

#include <set>

#include "tools/lib/Polyomino.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {
namespace {

Polyomino Rectangle(int columns, int rows) {
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells.push_back(Cell{c, r});
        }
    }
    return Polyomino(std::move(cells));
}

// Every piece the same free shape, allowed in all its orientations.
TilingProblem Copies(const Polyomino& region, const Polyomino& shape, int count) {
    TilingProblem p{region, {}};
    for (int i = 0; i < count; ++i) {
        p.pieces.push_back(TilingPiece{Orientations(shape, true)});
    }
    return p;
}

// The twelve free pentominoes, each in all its orientations.
TilingProblem Pentominoes(const Polyomino& region) {
    std::set<Polyomino> free;
    for (const Polyomino& p : FixedPolyominoes(5)) {
        if (p.size() == 5) {
            free.insert(FreeForm(p));
        }
    }
    TilingProblem problem{region, {}};
    for (const Polyomino& p : free) {
        problem.pieces.push_back(TilingPiece{Orientations(p, true)});
    }
    return problem;
}

const Polyomino kDomino = PolyominoFromPicture({"##"});

struct KnownCount {
    const char* name;
    TilingProblem problem;
    std::uint64_t tilings;
};

std::vector<KnownCount> KnownCounts() {
    return {
        // Dominoes on 2 x n rectangles give Fibonacci numbers.
        {"2x1 dominoes", Copies(Rectangle(1, 2), kDomino, 1), 1},
        {"2x3 dominoes", Copies(Rectangle(3, 2), kDomino, 3), 3},
        {"2x10 dominoes", Copies(Rectangle(10, 2), kDomino, 10), 89},
        {"4x4 dominoes", Copies(Rectangle(4, 4), kDomino, 8), 36},
        {"6x6 dominoes", Copies(Rectangle(6, 6), kDomino, 18), 6728},
        // 3 x 20 has 2 pentomino tilings up to the rectangle's four symmetries.
        {"3x20 pentominoes", Pentominoes(Rectangle(20, 3)), 2 * 4},
        // Squares that do not add up to the region's, and the empty puzzle.
        {"odd area", Copies(Rectangle(3, 3), kDomino, 4), 0},
        {"nothing to tile", TilingProblem{}, 1},
    };
}

// Every way of running the search must agree: both engines, and the bit board both when it may
// use the region's symmetries (a plain count) and when it must meet every solution.
TEST(TilingSolver, CountsKnownTilingsWithEveryEngine) {
    for (const KnownCount& c : KnownCounts()) {
        SolveOptions dancing;
        dancing.engine = SolverEngine::DancingLinks;
        SolveOptions visiting;
        std::set<std::vector<Cell>> seen;
        bool allTile = true;
        visiting.onSolution = [&](const std::vector<PiecePlacement>& placements) {
            allTile = allTile && TilesExactly(c.problem, placements);
            std::vector<Cell> key;
            for (const PiecePlacement& p : placements) {
                key.push_back(Cell{p.column * 10 + p.orientation, p.row});
            }
            seen.insert(key);
            return true;
        };
        for (const SolveOptions& options : {SolveOptions{}, dancing, visiting}) {
            SolveResult r = SolveTiling(c.problem, options);
            EXPECT_EQ(r.solutions, c.tilings) << c.name;
            EXPECT_TRUE(r.exact()) << c.name;
            EXPECT_EQ(r.solvable(), !r.first.empty() || c.problem.pieces.empty()) << c.name;
            if (r.solvable()) {
                EXPECT_TRUE(TilesExactly(c.problem, r.first)) << c.name;
            }
        }
        EXPECT_TRUE(allTile) << c.name;
        EXPECT_EQ(seen.size(), c.tilings) << c.name << ": solutions met twice";
    }
}

// 2339 tilings up to the rectangle's symmetries (the benchmark times this count).
TEST(TilingSolver, CountsEveryPentominoTilingOfSixByTen) {
    TilingProblem p = Pentominoes(Rectangle(10, 6));
    SolveResult r = SolveTiling(p);
    EXPECT_EQ(r.solutions, 2339u * 4u);
    EXPECT_TRUE(TilesExactly(p, r.first));
}

TEST(TilingSolver, SwappedEqualPiecesCountOnlyWhenAsked) {
    TilingProblem p = Copies(Rectangle(3, 2), kDomino, 3);
    SolveOptions labelled;
    labelled.identicalPiecesInterchangeable = false;
    EXPECT_EQ(SolveTiling(p, labelled).solutions, 3u * 6u);
    labelled.engine = SolverEngine::DancingLinks;
    EXPECT_EQ(SolveTiling(p, labelled).solutions, 3u * 6u);
    EXPECT_EQ(SolveTiling(p).solutions, 3u);
}

TEST(TilingSolver, StopsAtItsLimits) {
    TilingProblem p = Copies(Rectangle(10, 2), kDomino, 10);
    for (SolverEngine engine : {SolverEngine::Automatic, SolverEngine::DancingLinks}) {
        SolveOptions few;
        few.engine = engine;
        few.solutionLimit = 5;
        SolveResult r = SolveTiling(p, few);
        EXPECT_EQ(r.solutions, 5u);
        EXPECT_EQ(r.end, SearchEnd::SolutionLimit);
        EXPECT_TRUE(TilesExactly(p, r.first));

        SolveOptions quick;
        quick.engine = engine;
        quick.nodeLimit = 3;
        r = SolveTiling(p, quick);
        EXPECT_EQ(r.end, SearchEnd::NodeLimit);
        EXPECT_LE(r.nodes, 3u);
        EXPECT_LT(r.solutions, 89u);
    }
}

// Game blocks never turn: one orientation each, placed by their grid's cell (0, 0) even when
// that cell is empty.
TEST(TilingSolver, PlacesFixedBlocksByTheirGridOrigin) {
    Polyomino s = PolyominoFromPicture({".##", "##."});
    Polyomino bar = PolyominoFromPicture({"###"});
    TilingProblem p{Polyomino(PolyominoFromPicture({"....##", "...##.", "...###"})), {}};
    p.pieces = {TilingPiece{{bar}}, TilingPiece{{s}}};
    for (SolverEngine engine : {SolverEngine::Automatic, SolverEngine::DancingLinks}) {
        SolveOptions options;
        options.engine = engine;
        SolveResult r = SolveTiling(p, options);
        ASSERT_EQ(r.solutions, 1u);
        EXPECT_EQ(r.first[0], (PiecePlacement{0, 3, 2}));
        EXPECT_EQ(r.first[1], (PiecePlacement{0, 3, 0}));
    }
    // Turned, the S no longer fits: a block's single orientation is all it has.
    p.pieces[1] = TilingPiece{{s.rotated()}};
    EXPECT_FALSE(SolveTiling(p).solvable());
}

}  // namespace
}  // namespace tessera::tools
