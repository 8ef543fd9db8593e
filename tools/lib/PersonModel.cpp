#include "tools/lib/PersonModel.hpp"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/lib/PieceKinds.hpp"

namespace tessera::tools {

namespace {

using Bits = std::uint64_t;
constexpr int kMaxCells = 64;

// What a position of the puzzle costs from there on. A position that can be solved is left as
// soon as it is; one that cannot is left only after every guess from it has failed.
struct Outcome {
    bool solvable = false;
    double guesses = 0;     // expected when solvable, all of them when not
    double placements = 0;  // the same for placements
};

// A choice when the model is stuck: the placements that could cover one tile, or that one
// block could take.
struct Choice {
    std::vector<int> placements;
};

class PersonSearch {
  public:
    PersonSearch(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                 std::uint64_t positionLimit)
        : left_(problem.region.minColumn()),
          top_(problem.region.minRow()),
          width_(problem.region.width()),
          limit_(positionLimit) {
        for (const Cell& c : problem.region.cells()) {
            region_ |= bit(c);
        }
        for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
            counts_.push_back(static_cast<std::uint8_t>(kinds[k].pieces.size()));
            for (const Polyomino& shape : kinds[k].orientations) {
                addPlacements(problem.region, shape, k);
            }
        }
    }

    PersonEffort run() {
        Outcome o = visit(region_, counts_);
        PersonEffort effort;
        effort.solvable = o.solvable;
        effort.guesses = o.guesses;
        effort.placements = o.placements;
        effort.positions = seen_.size();
        effort.complete = !stopped_;
        return effort;
    }

  private:
    Bits bit(Cell c) const { return Bits{1} << ((c.row - top_) * width_ + (c.column - left_)); }

    void addPlacements(const Polyomino& region, const Polyomino& shape, int kind) {
        ForEachTranslationWithin(region, shape, [&](int x, int y) {
            Bits mask = 0;
            bool inside = true;
            for (const Cell& c : shape.cells()) {
                Cell on{c.column + x, c.row + y};
                inside = inside && region.contains(on);
                mask |= inside ? bit(on) : 0;
            }
            if (inside) {
                masks_.push_back(mask);
                kinds_.push_back(kind);
            }
        });
    }

    static std::string Key(Bits free, const std::vector<std::uint8_t>& counts) {
        std::string key(reinterpret_cast<const char*>(&free), sizeof free);
        key.append(counts.begin(), counts.end());
        return key;
    }

    // The placements still open: inside the free cells, of a kind with a block left.
    void openPlacements(Bits free, const std::vector<std::uint8_t>& counts,
                        std::vector<int>* open) const {
        open->clear();
        for (int p = 0; p < static_cast<int>(masks_.size()); ++p) {
            if (counts[kinds_[p]] > 0 && (masks_[p] & ~free) == 0) {
                open->push_back(p);
            }
        }
    }

    enum class Step { Solved, DeadEnd, Placed, Stuck };

    // One forced move if there is one: a block with one place left, else the first tile that
    // only one placement covers.
    Step forcedMove(Bits& free, std::vector<std::uint8_t>& counts,
                    const std::vector<int>& open) const {
        if (free == 0) {
            return Step::Solved;
        }
        std::vector<int> perKind(counts.size(), 0);
        std::vector<int> lastOfKind(counts.size(), -1);
        Bits once = 0;
        Bits twice = 0;
        for (int p : open) {
            ++perKind[kinds_[p]];
            lastOfKind[kinds_[p]] = p;
            twice |= once & masks_[p];
            once |= masks_[p];
        }
        if ((free & ~once) != 0) {
            return Step::DeadEnd;
        }
        int forced = -1;
        for (size_t k = 0; k < counts.size(); ++k) {
            if (counts[k] > 0 && perKind[k] == 0) {
                return Step::DeadEnd;
            }
            if (forced < 0 && counts[k] > 0 && perKind[k] == 1) {
                forced = lastOfKind[k];
            }
        }
        Bits single = free & ~twice;
        if (forced < 0 && single != 0) {
            Bits tile = single & (~single + 1);
            for (int p : open) {
                forced = (masks_[p] & tile) != 0 ? p : forced;
            }
        }
        if (forced < 0) {
            return Step::Stuck;
        }
        free &= ~masks_[forced];
        --counts[kinds_[forced]];
        return Step::Placed;
    }

    // The tile with the fewest placements that cover it, or a single block with fewer places
    // still; ties go to the first tile row by row.
    Choice fewestChoices(Bits free, const std::vector<std::uint8_t>& counts,
                         const std::vector<int>& open) const {
        std::vector<int> perTile(kMaxCells, 0);
        std::vector<int> perKind(counts.size(), 0);
        for (int p : open) {
            ++perKind[kinds_[p]];
            for (Bits m = masks_[p]; m != 0; m &= m - 1) {
                ++perTile[std::countr_zero(m)];
            }
        }
        int bestTile = -1;
        for (Bits f = free; f != 0; f &= f - 1) {
            int t = std::countr_zero(f);
            bestTile = bestTile < 0 || perTile[t] < perTile[bestTile] ? t : bestTile;
        }
        int bestKind = -1;
        for (int k = 0; k < static_cast<int>(counts.size()); ++k) {
            bool single = counts[k] == 1;
            if (single && perKind[k] < perTile[bestTile] &&
                (bestKind < 0 || perKind[k] < perKind[bestKind])) {
                bestKind = k;
            }
        }
        Choice choice;
        for (int p : open) {
            bool fits =
                bestKind >= 0 ? kinds_[p] == bestKind : (masks_[p] & (Bits{1} << bestTile)) != 0;
            if (fits) {
                choice.placements.push_back(p);
            }
        }
        return choice;
    }

    Outcome visit(Bits free, std::vector<std::uint8_t> counts) {
        std::string key = Key(free, counts);
        auto found = seen_.find(key);
        if (found != seen_.end()) {
            return found->second;
        }
        if (seen_.size() >= limit_) {
            stopped_ = true;
            return Outcome{};
        }
        seen_.emplace(key, Outcome{});
        Outcome out = settle(free, counts);
        seen_[key] = out;
        return out;
    }

    // Forced moves until the position is solved, dead or stuck; then every guess.
    Outcome settle(Bits free, std::vector<std::uint8_t>& counts) {
        std::vector<int> open;
        double forced = 0;
        for (;;) {
            openPlacements(free, counts, &open);
            Step step = forcedMove(free, counts, open);
            if (step == Step::Solved) {
                return Outcome{true, 0, forced};
            }
            if (step == Step::DeadEnd) {
                return Outcome{false, 0, forced};
            }
            if (step == Step::Stuck) {
                break;
            }
            ++forced;
        }
        return guess(free, counts, open, forced);
    }

    // Tried in random order, the failing guesses that come before the first good one are, on
    // average, 1 / (good + 1) of them all, and the first good one is any good one alike.
    Outcome guess(Bits free, const std::vector<std::uint8_t>& counts, const std::vector<int>& open,
                  double forced) {
        Choice choice = fewestChoices(free, counts, open);
        double goodGuesses = 0, goodPlacements = 0, badGuesses = 0, badPlacements = 0;
        int good = 0;
        for (int p : choice.placements) {
            std::vector<std::uint8_t> after = counts;
            --after[kinds_[p]];
            Outcome o = visit(free & ~masks_[p], after);
            if (stopped_) {
                return Outcome{};
            }
            double& guesses = o.solvable ? goodGuesses : badGuesses;
            double& placements = o.solvable ? goodPlacements : badPlacements;
            guesses += 1 + o.guesses;
            placements += 1 + o.placements;
            good += o.solvable ? 1 : 0;
        }
        if (good == 0) {
            return Outcome{false, badGuesses, forced + badPlacements};
        }
        double share = 1.0 / (good + 1);
        return Outcome{true, badGuesses * share + goodGuesses / good,
                       forced + badPlacements * share + goodPlacements / good};
    }

    int left_;
    int top_;
    int width_;
    std::uint64_t limit_;
    Bits region_ = 0;
    std::vector<std::uint8_t> counts_;
    std::vector<Bits> masks_;
    std::vector<int> kinds_;
    std::unordered_map<std::string, Outcome> seen_;
    bool stopped_ = false;
};

}  // namespace

std::optional<PersonEffort> MeasurePersonEffort(const TilingProblem& problem,
                                                std::uint64_t positionLimit) {
    const Polyomino& region = problem.region;
    if (region.empty() || region.width() * region.height() > kMaxCells) {
        return std::nullopt;
    }
    std::vector<PieceKind> kinds = GroupPieces(problem, true);
    if (!AreasMatch(problem, kinds)) {
        return PersonEffort{};
    }
    // Blocks in an order of their own, so that which block comes first in the level plays no
    // part in which one the model guesses with.
    std::sort(kinds.begin(), kinds.end(), [](const PieceKind& a, const PieceKind& b) {
        return a.orientations < b.orientations;
    });
    return PersonSearch(problem, kinds, positionLimit).run();
}

}  // namespace tessera::tools
