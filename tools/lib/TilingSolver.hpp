#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// One piece of a tiling puzzle: the shapes it may take. Cells are relative to the piece's own
// grid cell (0, 0), which need not be occupied; a game block has exactly one orientation, its
// shape grid, since blocks never turn.
struct TilingPiece {
    std::vector<Polyomino> orientations;
};

// Cover every cell of the region with every piece, each used exactly once, without overlaps.
struct TilingProblem {
    Polyomino region;
    std::vector<TilingPiece> pieces;
};

// Where a piece went: which orientation, and the region cell that its grid cell (0, 0) lies on
// (column and row of the top-left of its grid, as the game places a block).
struct PiecePlacement {
    int orientation = -1;
    int column = 0;
    int row = 0;
    bool operator==(const PiecePlacement&) const = default;
};

enum class SolverEngine {
    Automatic,     // a bit board where the region's bounding box has at most 64 cells (every
                   // level of the game), dancing links otherwise
    DancingLinks,  // dancing links for any region
};

struct SolveOptions {
    // The search stops once it has found this many solutions or tried this many placements.
    std::uint64_t solutionLimit = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t nodeLimit = std::numeric_limits<std::uint64_t>::max();
    // Pieces with the same orientations are one kind: true counts tilings as pictures (two equal
    // pieces swapped are the same tiling); false counts every assignment of pieces. The level
    // tools count pictures, as a player sees them: which of two equal blocks goes where is no
    // decision.
    bool identicalPiecesInterchangeable = true;
    // Called for every solution found (one placement per piece, in the problem's order);
    // returning false stops the search.
    std::function<bool(const std::vector<PiecePlacement>&)> onSolution;
    SolverEngine engine = SolverEngine::Automatic;
};

enum class SearchEnd {
    Exhausted,      // every possibility was tried: the count is exact
    SolutionLimit,  // stopped at the solution limit (or by the solution callback)
    NodeLimit,      // gave up at the node limit: the count is a lower bound
};

struct SolveResult {
    std::uint64_t solutions = 0;
    // Search effort: placements tried.
    std::uint64_t nodes = 0;
    SearchEnd end = SearchEnd::Exhausted;
    // The first solution found, one placement per piece; empty when there is none.
    std::vector<PiecePlacement> first;

    bool solvable() const { return solutions > 0; }
    bool exact() const { return end == SearchEnd::Exhausted; }
};

// Counts the exact covers of the region. Equal pieces are merged into one counted kind when they
// are interchangeable, so the search never visits the same picture twice. Pieces whose squares
// do not add up to the region's have no solution, found without searching.
SolveResult SolveTiling(const TilingProblem& problem, const SolveOptions& options = {});

// True when the placements put every piece inside the region, cover every region cell once and
// overlap nowhere.
bool TilesExactly(const TilingProblem& problem, const std::vector<PiecePlacement>& placements);

}  // namespace tessera::tools
