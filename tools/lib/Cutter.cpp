#include "tools/lib/Cutter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "tools/lib/SplitMix64.hpp"

namespace tessera::tools {

namespace {

// Pieces of a partition in progress, each a chain of cells: which piece owns each cell (a grid
// over the region's bounding box, -1 outside it), and each piece's first and last cell and size.
class Pieces {
  public:
    explicit Pieces(const Polyomino& region)
        : cells_(region.cells()),
          left_(region.minColumn()),
          top_(region.minRow()),
          width_(region.width()),
          height_(region.height()),
          owner_(static_cast<size_t>(width_) * height_, -1),
          next_(cells_.size(), -1),
          head_(cells_.size()),
          tail_(cells_.size()),
          size_(cells_.size(), 1) {
        for (size_t i = 0; i < cells_.size(); ++i) {
            owner_[index(cells_[i])] = static_cast<int>(i);
            head_[i] = tail_[i] = static_cast<int>(i);
        }
        alive_ = static_cast<int>(cells_.size());
    }

    int alive() const { return alive_; }
    int count() const { return static_cast<int>(size_.size()); }
    size_t size(int p) const { return size_[static_cast<size_t>(p)]; }

    template <class Fn>
    void forEachCell(int p, Fn fn) const {
        for (int c = head_[static_cast<size_t>(p)]; c >= 0; c = next_[static_cast<size_t>(c)]) {
            fn(cells_[static_cast<size_t>(c)]);
        }
    }

    // Calls fn with the owner of every cell that shares an edge with piece p and belongs to
    // another piece (a piece may come more than once).
    template <class Fn>
    void forEachNeighbour(int p, Fn fn) const {
        forEachCell(p, [&](const Cell& c) {
            for (Cell n : {Cell{c.column + 1, c.row}, Cell{c.column - 1, c.row},
                           Cell{c.column, c.row + 1}, Cell{c.column, c.row - 1}}) {
                int owner = ownerOf(n);
                if (owner >= 0 && owner != p) {
                    fn(owner);
                }
            }
        });
    }

    void merge(int into, int from) {
        forEachCell(from, [&](const Cell& c) { owner_[index(c)] = into; });
        size_t i = static_cast<size_t>(into);
        size_t f = static_cast<size_t>(from);
        next_[static_cast<size_t>(tail_[i])] = head_[f];
        tail_[i] = tail_[f];
        size_[i] += size_[f];
        head_[f] = tail_[f] = -1;
        size_[f] = 0;
        --alive_;
    }

  private:
    size_t index(Cell c) const {
        return static_cast<size_t>(c.row - top_) * width_ + static_cast<size_t>(c.column - left_);
    }
    int ownerOf(Cell c) const {
        bool inside = c.column >= left_ && c.column < left_ + width_ && c.row >= top_ &&
                      c.row < top_ + height_;
        return inside ? owner_[index(c)] : -1;
    }

    std::vector<Cell> cells_;
    int left_;
    int top_;
    int width_;
    int height_;
    std::vector<int> owner_;
    std::vector<int> next_;  // the next cell of the same piece, -1 at its end
    std::vector<int> head_;
    std::vector<int> tail_;
    std::vector<size_t> size_;
    int alive_ = 0;
};

// Merges neighbouring pieces one pair at a time. The buffers are kept from merge to merge.
class Merger {
  public:
    Merger(Pieces& pieces, int minSquares, int maxSquares, SplitMix64& rng)
        : pieces_(pieces), minSquares_(minSquares), maxSquares_(maxSquares), rng_(rng) {}

    // Grows one piece by a neighbour that keeps it within maxSquares; false when none can.
    bool mergeOnce() {
        growOrder();
        // The pieces in ascending key order, taken off a heap: the first few usually do.
        auto later = std::greater<std::pair<std::uint64_t, int>>();
        std::make_heap(keyed_.begin(), keyed_.end(), later);
        for (auto end = keyed_.end(); end != keyed_.begin(); --end) {
            std::pop_heap(keyed_.begin(), end, later);
            int p = (end - 1)->second;
            fittingNeighbours(p);
            if (!fitting_.empty()) {
                pieces_.merge(p, fitting_[rng_.below(fitting_.size())]);
                return true;
            }
        }
        return false;
    }

  private:
    // A piece to grow: first any piece still below the smallest size, then mostly the
    // smallest pieces, now and then any, so that shapes vary.
    void growOrder() {
        keyed_.clear();
        for (int p = 0; p < pieces_.count(); ++p) {
            size_t size = pieces_.size(p);
            if (size > 0) {
                std::uint64_t bySize = static_cast<int>(size) < minSquares_ ? 0
                                       : rng_.unit() < 0.8                  ? size
                                                                            : 1;
                keyed_.emplace_back((bySize << 32) | (rng_.next() & 0xffffffffULL), p);
            }
        }
    }

    // The neighbours of p that it may take, ascending.
    void fittingNeighbours(int p) {
        fitting_.clear();
        size_t own = pieces_.size(p);
        if (own >= static_cast<size_t>(maxSquares_)) {
            return;  // full: no neighbour fits
        }
        pieces_.forEachNeighbour(p, [&](int n) {
            if (own + pieces_.size(n) <= static_cast<size_t>(maxSquares_)) {
                fitting_.push_back(n);
            }
        });
        std::sort(fitting_.begin(), fitting_.end());
        fitting_.erase(std::unique(fitting_.begin(), fitting_.end()), fitting_.end());
    }

    Pieces& pieces_;
    int minSquares_;
    int maxSquares_;
    SplitMix64& rng_;
    std::vector<std::pair<std::uint64_t, int>> keyed_;
    std::vector<int> fitting_;
};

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

bool SizesMeetGoal(const std::vector<CutBlock>& blocks, const CutGoal& goal) {
    for (const CutBlock& b : blocks) {
        if (b.shape.size() < goal.minSquares || b.shape.size() > goal.maxSquares) {
            return false;
        }
    }
    return true;
}

// The solver's verdict and the pairs meet the goal (the sizes are tested before solving).
bool MeetsGoal(const Difficulty& d, const CutGoal& goal) {
    return d.exact && d.solutions >= 1 && d.solutions <= goal.maxSolutions &&
           d.lookAlikePairs >= goal.minLookAlikePairs && d.twinPairs <= goal.maxTwinPairs;
}

// Better means nearer the target, or more guesses without one; ties keep the earlier cut.
bool Better(const Difficulty& candidate, const Difficulty& best, const CutGoal& goal) {
    if (goal.targetGuesses) {
        return std::abs(candidate.guesses - *goal.targetGuesses) <
               std::abs(best.guesses - *goal.targetGuesses);
    }
    return candidate.guesses > best.guesses;
}

// A cut as where each shape lies, to tell cuts apart.
std::vector<std::pair<int, Cell>> Placed(const std::vector<CutBlock>& blocks) {
    std::vector<std::pair<int, Cell>> placed;
    for (const CutBlock& b : blocks) {
        placed.emplace_back(b.shapeId, Cell{b.column, b.row});
    }
    std::sort(placed.begin(), placed.end());
    return placed;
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
    Merger merger(pieces, minSquares, maxSquares, rng);
    while (pieces.alive() > blocks) {
        if (!merger.mergeOnce()) {
            return std::nullopt;
        }
    }
    std::vector<Polyomino> parts;
    for (int p = 0; p < pieces.count(); ++p) {
        if (pieces.size(p) > 0) {
            std::vector<Cell> cells;
            pieces.forEachCell(p, [&cells](const Cell& c) { cells.push_back(c); });
            parts.emplace_back(std::move(cells));
        }
    }
    return parts;
}

std::vector<Cut> CutCandidates(const Polyomino& silhouette, const ShapeLibrary& shapes,
                               const CutGoal& goal, std::uint64_t seed) {
    SplitMix64 rng(seed);
    int area = silhouette.size();
    int fewest =
        std::max(goal.minBlocks, (area + goal.maxSquares - 1) / std::max(1, goal.maxSquares));
    int most = std::min(goal.maxBlocks, area / std::max(1, goal.minSquares));
    std::vector<Cut> cuts;
    std::set<std::vector<std::pair<int, Cell>>> seen;
    for (int attempt = 0; attempt < goal.attempts && fewest <= most; ++attempt) {
        int blocks = rng.between(fewest, most);
        auto parts =
            RandomPartition(silhouette, blocks, goal.minSquares, goal.maxSquares, rng.next());
        if (!parts) {
            continue;
        }
        auto cut = ToBlocks(*parts, shapes);
        if (!cut || !SizesMeetGoal(*cut, goal) || !seen.insert(Placed(*cut)).second) {
            continue;
        }
        Difficulty d =
            MeasureDifficulty(silhouette, *cut, OneMore(goal.maxSolutions), goal.nodeLimit);
        if (MeetsGoal(d, goal)) {
            cuts.push_back(Cut{std::move(*cut), d});
        }
    }
    return cuts;
}

std::optional<Cut> CutSilhouette(const Polyomino& silhouette, const ShapeLibrary& shapes,
                                 const CutGoal& goal, std::uint64_t seed) {
    std::optional<Cut> best;
    for (Cut& cut : CutCandidates(silhouette, shapes, goal, seed)) {
        // The last test may be costly: it is asked only of a cut that would be kept.
        if ((!best || Better(cut.difficulty, best->difficulty, goal)) &&
            (!goal.accept || goal.accept(cut.blocks, cut.difficulty))) {
            best = std::move(cut);
        }
    }
    return best;
}

}  // namespace tessera::tools
