#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

#include "tools/lib/TilingEngines.hpp"
#include "tools/lib/TilingSymmetry.hpp"

namespace tessera::tools {

namespace {

using Bits = std::uint64_t;
constexpr int kMaxBits = 64;

// The region's bounding box as bits, numbered along the shorter side first, so that filling
// the lowest free bit walks a short front across the region. Bits outside the region count as
// filled from the start.
class BoardBits {
  public:
    explicit BoardBits(const Polyomino& region)
        : left_(region.minColumn()),
          top_(region.minRow()),
          width_(region.width()),
          height_(region.height()),
          columnsFirst_(width_ >= height_),
          minor_(columnsFirst_ ? height_ : width_) {
        for (const Cell& c : region.cells()) {
            region_ |= bit(c);
        }
        for (int i = 0; i < width_ * height_; ++i) {
            if (i % minor_ == 0) {
                minorFirst_ |= Bits{1} << i;
            }
            if (i % minor_ == minor_ - 1) {
                minorLast_ |= Bits{1} << i;
            }
        }
    }

    int minor() const { return minor_; }
    Bits region() const { return region_; }
    bool inside(Cell c) const {
        int x = c.column - left_;
        int y = c.row - top_;
        return x >= 0 && y >= 0 && x < width_ && y < height_ && (region_ & bit(c)) != 0;
    }
    Bits bit(Cell c) const {
        int x = c.column - left_;
        int y = c.row - top_;
        return Bits{1} << (columnsFirst_ ? x * minor_ + y : y * minor_ + x);
    }

    // Cells that share an edge with any of `cells`.
    Bits neighbours(Bits cells) const {
        return ((cells << 1) & ~minorFirst_) | ((cells >> 1) & ~minorLast_) | (cells << minor_) |
               (cells >> minor_);
    }
    // The free cells connected to `seed` through shared edges.
    Bits component(Bits seed, Bits free) const {
        for (Bits area = seed;;) {
            Bits grown = (area | neighbours(area)) & free;
            if (grown == area) {
                return area;
            }
            area = grown;
        }
    }

  private:
    int left_, top_, width_, height_;
    bool columnsFirst_;
    int minor_;
    Bits region_ = 0;
    Bits minorFirst_ = 0;
    Bits minorLast_ = 0;
};

struct BitPlacement {
    Bits mask = 0;
    int kind = 0;
    int position = 0;  // index of its KindPlacement
};

class BitboardSearch {
  public:
    BitboardSearch(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                   const SolveOptions& options)
        : kinds_(kinds),
          board_(problem.region),
          tally_(problem, kinds, options),
          nodeLimit_(options.nodeLimit),
          kindCount_(static_cast<int>(kinds.size())),
          remaining_(kinds.size()) {
        std::vector<std::vector<BitPlacement>> byAnchor(kMaxBits);
        for (int k = 0; k < kindCount_; ++k) {
            remaining_[k] = static_cast<int>(kinds[k].pieces.size());
            available_ |= Bits{1} << k;
            piecesOfSize_[kinds[k].squares()] += remaining_[k];
            addPlacements(problem.region, k, byAnchor);
        }
        index(byAnchor);
        updateSizes();
        chosen_.reserve(problem.pieces.size());
    }

    SolveResult run() {
        if (!tally_.stopped()) {
            search(~board_.region());
        }
        return finish();
    }

    // One pinned placement per orbit, weighted by the orbit's size.
    SolveResult runSplit(const RootSplit& split) {
        for (const PlacementOrbit& orbit : split.orbits) {
            if (stopped_) {
                break;
            }
            tally_.setWeight(static_cast<std::uint64_t>(orbit.size));
            runPinned(orbit.representative);
        }
        tally_.divideCount(kinds_[split.kind].pieces.size());
        return finish();
    }

  private:
    SolveResult finish() {
        tally_.reportNodes(nodes_, hitNodeLimit_);
        return tally_.take();
    }

    void runPinned(const KindPlacement& pin) {
        for (const BitPlacement& p : placements_) {
            if (positions_[p.position].kind == pin.kind &&
                positions_[p.position].placement == pin.placement) {
                tryPlacement(~board_.region(), p);
                return;
            }
        }
    }

    // Placements are listed by the bit of their first cell (the free cell the search fills),
    // then by which of a few cells after it are free (the key), then by kind.
    static constexpr int kKeys = 32;
    int keyOf(Bits bits, int anchor) const {
        int m = board_.minor();
        auto at = [bits](int i) { return i < kMaxBits ? static_cast<int>((bits >> i) & 1) : 1; };
        return at(anchor + 1) | at(anchor + 2) << 1 | at(anchor + m - 1) << 2 |
               at(anchor + m) << 3 | at(anchor + m + 1) << 4;
    }
    size_t slot(int anchor, int key, int kind) const {
        return (static_cast<size_t>(anchor) * kKeys + key) * (kindCount_ + 1) + kind;
    }

    void addPlacements(const Polyomino& region, int kind,
                       std::vector<std::vector<BitPlacement>>& byAnchor) {
        const std::vector<Polyomino>& orientations = kinds_[kind].orientations;
        for (int o = 0; o < static_cast<int>(orientations.size()); ++o) {
            const Polyomino& shape = orientations[o];
            ForEachTranslationWithin(region, shape, [&](int x, int y) {
                addPlacement(shape, KindPlacement{kind, PiecePlacement{o, x, y}}, byAnchor);
            });
        }
    }

    void addPlacement(const Polyomino& shape, const KindPlacement& at,
                      std::vector<std::vector<BitPlacement>>& byAnchor) {
        Bits mask = 0;
        for (const Cell& c : shape.cells()) {
            Cell on{c.column + at.placement.column, c.row + at.placement.row};
            if (!board_.inside(on)) {
                return;
            }
            mask |= board_.bit(on);
        }
        int position = static_cast<int>(positions_.size());
        positions_.push_back(at);
        byAnchor[std::countr_zero(mask)].push_back(BitPlacement{mask, at.kind, position});
    }

    // Each anchor's placements are already in kind order, so one pass per key fills the
    // key's list and marks where each kind starts.
    void index(const std::vector<std::vector<BitPlacement>>& byAnchor) {
        start_.assign(slot(kMaxBits, 0, 0) + 1, 0);
        for (int anchor = 0; anchor < kMaxBits; ++anchor) {
            for (int key = 0; key < kKeys; ++key) {
                int kind = 0;
                for (const BitPlacement& p : byAnchor[anchor]) {
                    if ((keyOf(p.mask, anchor) & key) != 0) {
                        continue;
                    }
                    for (; kind <= p.kind; ++kind) {
                        start_[slot(anchor, key, kind)] = static_cast<int>(placements_.size());
                    }
                    placements_.push_back(p);
                }
                for (; kind <= kindCount_; ++kind) {
                    start_[slot(anchor, key, kind)] = static_cast<int>(placements_.size());
                }
            }
        }
        start_.back() = static_cast<int>(placements_.size());
    }

    // The smallest size among the pieces left, and the common divisor of their sizes.
    void updateSizes() {
        smallest_ = kMaxBits + 1;
        divisor_ = 0;
        for (int s = 1; s <= kMaxBits; ++s) {
            if (piecesOfSize_[s] > 0) {
                smallest_ = std::min(smallest_, s);
                divisor_ = std::gcd(divisor_, s);
            }
        }
    }

    // Every free area must be able to take whole pieces: no free cell cut off alone when no
    // single squares are left, and (checked less often, as it costs more) every free area at
    // least as large as the smallest piece left and a multiple of the common divisor.
    bool freeAreasFit(Bits occupied, Bits placed) const {
        Bits free = ~occupied;
        if (smallest_ > 1 && (free & ~board_.neighbours(free)) != 0) {
            return false;
        }
        if (smallest_ <= 2 && divisor_ == 1) {
            return true;
        }
        // Only areas touching the new piece can have been cut off by it.
        Bits seeds = board_.neighbours(placed) & free;
        while (seeds != 0) {
            Bits area = board_.component(seeds & (~seeds + 1), free);
            int size = std::popcount(area);
            if (size < smallest_ || size % divisor_ != 0) {
                return false;
            }
            seeds &= ~area;
        }
        return true;
    }

    void place(const BitPlacement& p) {
        if (--remaining_[p.kind] == 0) {
            available_ &= ~(Bits{1} << p.kind);
        }
        if (--piecesOfSize_[kinds_[p.kind].squares()] == 0) {
            updateSizes();
        }
        chosen_.push_back(p.position);
    }
    void lift(const BitPlacement& p) {
        ++remaining_[p.kind];
        available_ |= Bits{1} << p.kind;
        if (piecesOfSize_[kinds_[p.kind].squares()]++ == 0) {
            updateSizes();
        }
        chosen_.pop_back();
    }

    void search(Bits occupied) {
        if (occupied == ~Bits{0}) {
            recordSolution();
            return;
        }
        int anchor = std::countr_zero(~occupied);
        const int* starts = &start_[slot(anchor, keyOf(occupied, anchor), 0)];
        for (Bits kinds = available_; kinds != 0; kinds &= kinds - 1) {
            int k = std::countr_zero(kinds);
            const BitPlacement* end = placements_.data() + starts[k + 1];
            for (const BitPlacement* p = placements_.data() + starts[k]; p != end; ++p) {
                if ((p->mask & occupied) == 0 && !tryPlacement(occupied, *p)) {
                    return;
                }
            }
        }
    }

    // False once the search must stop.
    bool tryPlacement(Bits occupied, const BitPlacement& p) {
        if (stopped_) {
            return false;
        }
        if (nodes_ >= nodeLimit_) {
            stopped_ = hitNodeLimit_ = true;
            return false;
        }
        ++nodes_;
        place(p);
        Bits next = occupied | p.mask;
        if (next == ~Bits{0} || freeAreasFit(next, p.mask)) {
            search(next);
        }
        lift(p);
        return !stopped_;
    }

    void recordSolution() {
        std::vector<KindPlacement> chosen;
        chosen.reserve(chosen_.size());
        for (int position : chosen_) {
            chosen.push_back(positions_[position]);
        }
        tally_.solution(chosen);
        stopped_ = tally_.stopped();
    }

    const std::vector<PieceKind>& kinds_;
    BoardBits board_;
    SearchTally tally_;
    std::uint64_t nodeLimit_;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    bool hitNodeLimit_ = false;

    int kindCount_;
    std::vector<int> remaining_;
    Bits available_ = 0;  // kinds with pieces left
    int piecesOfSize_[kMaxBits + 1] = {};
    int smallest_ = 0;
    int divisor_ = 0;

    std::vector<KindPlacement> positions_;
    std::vector<BitPlacement> placements_;
    std::vector<int> start_;  // first placement of each (anchor, key, kind)
    std::vector<int> chosen_;
};

}  // namespace

bool FitsBitboard(const Polyomino& region, int kinds) {
    return region.width() * region.height() <= kMaxBits && kinds <= kMaxBits;
}

SolveResult SolveByBitboard(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                            const SolveOptions& options) {
    BitboardSearch search(problem, kinds, options);
    bool plainCount =
        !options.onSolution && options.solutionLimit == std::numeric_limits<std::uint64_t>::max();
    std::optional<RootSplit> split = SplitRoot(problem, kinds, plainCount);
    return split ? search.runSplit(*split) : search.run();
}

}  // namespace tessera::tools
