#include "tools/lib/Cutter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "tools/lib/SplitMix64.hpp"

namespace tessera::tools {

namespace {

// Pieces of a partition in progress: which piece owns each cell, and each piece's cells.
class Pieces {
  public:
    explicit Pieces(const Polyomino& region) {
        for (const Cell& c : region.cells()) {
            owner_[c] = static_cast<int>(cells_.size());
            cells_.push_back({c});
        }
        alive_ = static_cast<int>(cells_.size());
    }

    int alive() const { return alive_; }
    const std::vector<std::vector<Cell>>& cells() const { return cells_; }

    // The pieces that share an edge with piece p, ascending.
    std::vector<int> neighbours(int p) const {
        std::vector<int> result;
        for (const Cell& c : cells_[p]) {
            for (Cell n : {Cell{c.column + 1, c.row}, Cell{c.column - 1, c.row},
                           Cell{c.column, c.row + 1}, Cell{c.column, c.row - 1}}) {
                auto found = owner_.find(n);
                if (found != owner_.end() && found->second != p) {
                    result.push_back(found->second);
                }
            }
        }
        std::sort(result.begin(), result.end());
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

    void merge(int into, int from) {
        for (const Cell& c : cells_[from]) {
            owner_[c] = into;
            cells_[into].push_back(c);
        }
        cells_[from].clear();
        --alive_;
    }

  private:
    std::map<Cell, int> owner_;
    std::vector<std::vector<Cell>> cells_;
    int alive_ = 0;
};

// A piece to grow: first any piece still below the smallest size, then mostly the smallest
// pieces, now and then any, so that shapes vary.
std::vector<int> GrowOrder(const Pieces& pieces, int minSquares, SplitMix64& rng) {
    std::vector<std::pair<std::uint64_t, int>> keyed;
    for (int p = 0; p < static_cast<int>(pieces.cells().size()); ++p) {
        size_t size = pieces.cells()[p].size();
        if (size > 0) {
            std::uint64_t bySize = static_cast<int>(size) < minSquares ? 0
                                   : rng.unit() < 0.8                  ? size
                                                                       : 1;
            keyed.emplace_back((bySize << 32) | (rng.next() & 0xffffffffULL), p);
        }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    for (const auto& [key, p] : keyed) {
        order.push_back(p);
    }
    return order;
}

bool MergeOnce(Pieces& pieces, int minSquares, int maxSquares, SplitMix64& rng) {
    for (int p : GrowOrder(pieces, minSquares, rng)) {
        std::vector<int> fitting;
        for (int n : pieces.neighbours(p)) {
            if (pieces.cells()[p].size() + pieces.cells()[n].size() <=
                static_cast<size_t>(maxSquares)) {
                fitting.push_back(n);
            }
        }
        if (!fitting.empty()) {
            pieces.merge(p, fitting[rng.below(fitting.size())]);
            return true;
        }
    }
    return false;
}

std::optional<std::vector<CutBlock>> ToBlocks(const std::vector<Polyomino>& parts,
                                              const ShapeLibrary& shapes) {
    std::vector<CutBlock> blocks;
    for (const Polyomino& part : parts) {
        Polyomino shape = part.normalized();
        std::optional<int> id = shapes.idOf(shape);
        if (!id) {
            return std::nullopt;
        }
        blocks.push_back(CutBlock{*id, shape, part.minColumn(), part.minRow()});
    }
    return blocks;
}

bool MeetsGoal(const std::vector<CutBlock>& blocks, const Difficulty& d, const CutGoal& goal) {
    for (const CutBlock& b : blocks) {
        if (b.shape.size() < goal.minSquares || b.shape.size() > goal.maxSquares) {
            return false;
        }
    }
    return d.exact && d.solutions >= 1 && d.solutions <= goal.maxSolutions &&
           d.lookAlikePairs >= goal.minLookAlikePairs && d.twinPairs <= goal.maxTwinPairs;
}

// Better means nearer the target score, or higher without one; ties keep the earlier cut.
bool Better(const Difficulty& candidate, const Difficulty& best, const CutGoal& goal) {
    if (goal.targetScore) {
        return std::abs(candidate.score - *goal.targetScore) <
               std::abs(best.score - *goal.targetScore);
    }
    return candidate.score > best.score;
}

// Counting one solution past the most allowed tells "too many" from "just enough".
std::uint64_t OneMore(std::uint64_t count) {
    return count == std::numeric_limits<std::uint64_t>::max() ? count : count + 1;
}

}  // namespace

std::optional<std::vector<Polyomino>> RandomPartition(const Polyomino& silhouette, int blocks,
                                                      int minSquares, int maxSquares,
                                                      std::uint64_t seed) {
    if (blocks < 1 || blocks > silhouette.size() ||
        static_cast<long>(blocks) * maxSquares < silhouette.size()) {
        return std::nullopt;
    }
    SplitMix64 rng(seed);
    Pieces pieces(silhouette);
    while (pieces.alive() > blocks) {
        if (!MergeOnce(pieces, minSquares, maxSquares, rng)) {
            return std::nullopt;
        }
    }
    std::vector<Polyomino> parts;
    for (const std::vector<Cell>& cells : pieces.cells()) {
        if (!cells.empty()) {
            parts.emplace_back(cells);
        }
    }
    return parts;
}

std::optional<Cut> CutSilhouette(const Polyomino& silhouette, const ShapeLibrary& shapes,
                                 const CutGoal& goal, std::uint64_t seed) {
    SplitMix64 rng(seed);
    int area = silhouette.size();
    int fewest =
        std::max(goal.minBlocks, (area + goal.maxSquares - 1) / std::max(1, goal.maxSquares));
    int most = std::min(goal.maxBlocks, area / std::max(1, goal.minSquares));
    std::optional<Cut> best;
    for (int attempt = 0; attempt < goal.attempts && fewest <= most; ++attempt) {
        int blocks = rng.between(fewest, most);
        auto parts =
            RandomPartition(silhouette, blocks, goal.minSquares, goal.maxSquares, rng.next());
        if (!parts) {
            continue;
        }
        auto cut = ToBlocks(*parts, shapes);
        if (!cut) {
            continue;
        }
        Difficulty d =
            MeasureDifficulty(silhouette, *cut, OneMore(goal.maxSolutions), goal.nodeLimit);
        // The last test may be costly: it is asked only of a cut that would be kept.
        if (MeetsGoal(*cut, d, goal) && (!best || Better(d, best->difficulty, goal)) &&
            (!goal.accept || goal.accept(*cut, d))) {
            best = Cut{std::move(*cut), d};
        }
    }
    return best;
}

}  // namespace tessera::tools
