/*
 * Measures how hard a cut level is. MeasureDifficulty takes counts and sizes from the blocks,
 * compares their shapes pair by pair, then gives one and the same TilingProblem to the solver,
 * which counts solutions, and to the person model, which estimates guesses and placements.
 */
#include "tools/lib/LevelCut.hpp"

#include <algorithm>

#include "tools/lib/PersonModel.hpp"

namespace tessera::tools {

namespace {

void CountPairs(const std::vector<CutBlock>& blocks, Difficulty* d) {
    std::vector<Polyomino> shapes;
    std::vector<Polyomino> freeForms;
    for (const CutBlock& b : blocks) {
        shapes.push_back(b.shape.normalized());
        freeForms.push_back(FreeForm(shapes.back()));
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            // Both sides are normalized, so where a shape lies in its grid makes no difference. A
            // pair counts once, as twins or as look-alikes: three equal blocks give 3 twin pairs
            // and no look-alike pair.
            if (shapes[i] == shapes[j]) {
                ++d->twinPairs;
            } else if (freeForms[i] == freeForms[j]) {
                ++d->lookAlikePairs;
            }
        }
    }
}

}  // namespace

TilingProblem LevelProblem(const Polyomino& silhouette, const std::vector<CutBlock>& blocks) {
    TilingProblem problem{silhouette, {}};
    for (const CutBlock& b : blocks) {
        problem.pieces.push_back(TilingPiece{{b.shape}});
    }
    return problem;
}

Difficulty MeasureDifficulty(const Polyomino& silhouette, const std::vector<CutBlock>& blocks,
                             std::uint64_t solutionLimit, std::uint64_t nodeLimit) {
    Difficulty d;
    d.blocks = static_cast<int>(blocks.size());
    for (const CutBlock& b : blocks) {
        d.squares += b.shape.size();
        d.largest = std::max(d.largest, b.shape.size());
    }
    CountPairs(blocks, &d);
    SolveOptions options;
    options.solutionLimit = solutionLimit;
    options.nodeLimit = nodeLimit;
    TilingProblem problem = LevelProblem(silhouette, blocks);
    SolveResult r = SolveTiling(problem, options);
    d.solutions = r.solutions;
    d.nodes = r.nodes;
    d.exact = r.exact();
    std::optional<PersonEffort> effort = MeasurePersonEffort(problem);
    // Without a complete, solved run both values stay 0, and LevelPlanner takes 0 placements to
    // mean "not measured".
    if (effort && effort->solvable && effort->complete) {
        d.guesses = effort->guesses;
        d.placements = effort->placements;
    }
    return d;
}

}  // namespace tessera::tools
