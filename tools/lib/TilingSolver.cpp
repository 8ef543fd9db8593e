/*
 * Groups pieces into kinds, rules out areas that cannot match, and passes the rest to one of two
 * search engines. TilesExactly checks a finished set of placements from the problem alone, without
 * the kinds or the engines.
 */
#include "tools/lib/TilingSolver.hpp"

#include "tools/lib/PieceKinds.hpp"
#include "tools/lib/TilingEngines.hpp"

namespace tessera::tools {

SolveResult SolveTiling(const TilingProblem& problem, const SolveOptions& options) {
    std::vector<PieceKind> kinds = GroupPieces(problem, options.identicalPiecesInterchangeable);
    // Both engines rely on matching areas, so this test must precede them; an unused tally
    // supplies the result.
    if (!AreasMatch(problem, kinds)) {
        SearchTally nothing(problem, kinds, options);
        return nothing.take();
    }
    bool bitboard = options.engine == SolverEngine::Automatic &&
                    FitsBitboard(problem.region, static_cast<int>(kinds.size()));
    return bitboard ? SolveByBitboard(problem, kinds, options)
                    : SolveByDancingLinks(problem, kinds, options);
}

bool TilesExactly(const TilingProblem& problem, const std::vector<PiecePlacement>& placements) {
    if (placements.size() != problem.pieces.size()) {
        return false;
    }
    std::vector<Cell> covered;
    for (size_t i = 0; i < placements.size(); ++i) {
        const PiecePlacement& p = placements[i];
        const std::vector<Polyomino>& orientations = problem.pieces[i].orientations;
        // Checked before indexing; it also refuses the default orientation of -1.
        if (p.orientation < 0 || p.orientation >= static_cast<int>(orientations.size())) {
            return false;
        }
        for (const Cell& c : orientations[p.orientation].cells()) {
            covered.push_back(Cell{c.column + p.column, c.row + p.row});
        }
    }
    // The polyomino holds each cell once, so overlaps shrink it: two dominoes sharing a cell cover
    // 3 distinct cells out of 4 listed.
    Polyomino all(covered);
    return all.size() == static_cast<int>(covered.size()) && all == problem.region;
}

}  // namespace tessera::tools
