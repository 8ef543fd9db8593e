/*
 * Groups the pieces of a tiling problem by shape and keeps the running result of a search over
 * those groups. GroupPieces builds the kinds, AreasMatch rules out problems on size alone, and
 * SearchTally turns placements chosen by kind back into one entry per piece. Kinds refer to pieces
 * by index, and the tally holds references to the problem, the kinds and the options, so all three
 * must outlive it.
 */
#include "tools/lib/PieceKinds.hpp"

#include <algorithm>
#include <map>

namespace tessera::tools {

namespace {

std::vector<Polyomino> DistinctOrientations(const TilingPiece& piece) {
    std::vector<Polyomino> result;
    for (const Polyomino& o : piece.orientations) {
        if (!o.empty() && std::find(result.begin(), result.end(), o) == result.end()) {
            result.push_back(o);
        }
    }
    return result;
}

}  // namespace

// The sorted copy of the orientations is the lookup key, so two pieces that list the same shapes
// in a different order still share a kind. The kind itself keeps the order of its first piece, and
// that is the order KindPlacement orientations index.
std::vector<PieceKind> GroupPieces(const TilingProblem& problem, bool interchangeable) {
    std::vector<PieceKind> kinds;
    std::map<std::vector<Polyomino>, int> byShapes;
    for (int i = 0; i < static_cast<int>(problem.pieces.size()); ++i) {
        std::vector<Polyomino> orientations = DistinctOrientations(problem.pieces[i]);
        std::vector<Polyomino> key = orientations;
        std::sort(key.begin(), key.end());
        // When pieces are not interchangeable the lookup is skipped, so a repeated shape still
        // starts a new kind.
        auto found = interchangeable ? byShapes.find(key) : byShapes.end();
        if (found != byShapes.end()) {
            kinds[found->second].pieces.push_back(i);
            continue;
        }
        byShapes.emplace(std::move(key), static_cast<int>(kinds.size()));
        kinds.push_back(PieceKind{std::move(orientations), {i}});
    }
    return kinds;
}

bool AreasMatch(const TilingProblem& problem, const std::vector<PieceKind>& kinds) {
    int area = 0;
    for (const PieceKind& k : kinds) {
        if (k.orientations.empty()) {
            return false;
        }
        for (const Polyomino& o : k.orientations) {
            if (o.size() != k.squares()) {
                return false;
            }
        }
        // One size stands for the whole kind, which the loop above has just made certain. Three
        // equal pieces of 4 squares add 12.
        area += k.squares() * static_cast<int>(k.pieces.size());
    }
    return area == problem.region.size();
}

SearchTally::SearchTally(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                         const SolveOptions& options)
    : problem_(problem), kinds_(kinds), options_(options) {
    // A limit of 0 is reached before any solution, so the tally starts out stopped.
    if (options_.solutionLimit == 0) {
        stop(SearchEnd::SolutionLimit);
    }
}

bool SearchTally::enterNode() {
    // Tested before counting: with a limit of 3, three calls return true and the fourth returns
    // false, leaving the count at 3.
    if (result_.nodes >= options_.nodeLimit) {
        stop(SearchEnd::NodeLimit);
        return false;
    }
    ++result_.nodes;
    return true;
}

void SearchTally::reportNodes(std::uint64_t nodes, bool hitLimit) {
    result_.nodes = nodes;
    if (hitLimit) {
        stop(SearchEnd::NodeLimit);
    }
}

void SearchTally::solution(const std::vector<KindPlacement>& chosen) {
    // The limit below is compared with this weighted count, before any divideCount. With weight 2
    // and limit 5 the count goes 2, 4, 6 and the search stops at the third call.
    result_.solutions += weight_;
    // The per-piece list is built just for the first solution or for a callback, which spares the
    // sort when solutions are merely counted.
    if (result_.first.empty() || options_.onSolution) {
        std::vector<PiecePlacement> placements = perPiece(chosen);
        if (options_.onSolution && !options_.onSolution(placements)) {
            stop(SearchEnd::SolutionLimit);
        }
        if (result_.first.empty()) {
            result_.first = std::move(placements);
        }
    }
    if (result_.solutions >= options_.solutionLimit) {
        stop(SearchEnd::SolutionLimit);
    }
}

// Equal pieces of a kind take the kind's placements in a fixed order, and each placement's
// orientation is given as an index into the piece's own list.
std::vector<PiecePlacement> SearchTally::perPiece(const std::vector<KindPlacement>& chosen) const {
    std::vector<KindPlacement> sorted = chosen;
    std::sort(sorted.begin(), sorted.end(), [](const KindPlacement& a, const KindPlacement& b) {
        const PiecePlacement& p = a.placement;
        const PiecePlacement& q = b.placement;
        if (a.kind != b.kind) {
            return a.kind < b.kind;
        }
        return p.row != q.row
                   ? p.row < q.row
                   : (p.column != q.column ? p.column < q.column : p.orientation < q.orientation);
    });
    std::vector<PiecePlacement> placements(problem_.pieces.size());
    std::vector<size_t> used(kinds_.size(), 0);
    for (const KindPlacement& k : sorted) {
        const std::vector<int>& pieces = kinds_[k.kind].pieces;
        if (used[k.kind] >= pieces.size()) {
            continue;
        }
        // Pieces are handed out in ascending index as the sorted placements come. If pieces 0 and
        // 2 are equal and lie at rows 3 and 1, piece 0 gets row 1 and piece 2 gets row 3, in
        // whatever order the engine chose them.
        int piece = pieces[used[k.kind]++];
        const std::vector<Polyomino>& own = problem_.pieces[piece].orientations;
        const Polyomino& shape = kinds_[k.kind].orientations[k.placement.orientation];
        placements[piece] = k.placement;
        placements[piece].orientation =
            static_cast<int>(std::find(own.begin(), own.end(), shape) - own.begin());
    }
    return placements;
}

void SearchTally::stop(SearchEnd why) {
    // The first reason stays, so a later limit cannot overwrite why the search ended.
    if (!stopped_) {
        stopped_ = true;
        result_.end = why;
    }
}

}  // namespace tessera::tools
