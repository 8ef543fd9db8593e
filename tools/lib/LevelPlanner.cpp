/*
 * Chooses one cut for each picture of the plan so that every world climbs towards its target
 * number of guesses. The work has two stages. First, threads cut all pictures side by side and
 * keep the cuts that meet the world's goal and whose blocks fit the board in some order. Then a
 * single thread goes through the worlds in turn and takes, for each target, the cheapest cut that
 * passes the full check. That stage is sequential because each choice changes the shape counts and
 * block sets that later choices are judged by.
 */
#include "tools/lib/LevelPlanner.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/CandidateChecker.hpp"
#include "tools/lib/Cutter.hpp"
#include "tools/lib/Silhouettes.hpp"
#include "tools/lib/SplitMix64.hpp"

namespace tessera::tools {

namespace {

// The most candidates the game itself tries out for a level, and the shuffled block orders
// each cut's blocks are tried in.
constexpr size_t kMostTried = 40;
constexpr int kShuffledOrders = 300;

// What the first stage leaves for one picture. A non-empty `problem` makes planWorld report the
// level as a failure and skip it.
struct PictureCuts {
    std::string picture;
    Polyomino silhouette;
    std::uint64_t seed = 0;
    std::vector<Cut> cuts;
    std::string problem;
};

// Each level has its own fixed seed, used for cutting, block orders and colours. In the shipped
// plan the first world's seeds run from 1017 to 1680, below the second world's first, 2017.
std::uint64_t LevelSeed(const PlannedWorld& world, size_t level) {
    return world.seed + 17 * (level + 1);
}

int FiveSquareBlocks(const std::vector<CutBlock>& blocks) {
    return static_cast<int>(std::count_if(blocks.begin(), blocks.end(),
                                          [](const CutBlock& b) { return b.shape.size() == 5; }));
}

bool Teaching(const WorldGoal& goal, size_t level) {
    return level < static_cast<size_t>(goal.teachingLevels);
}

// Every cut of the level's picture that its world's goal allows.
PictureCuts CutPicture(const PlannedWorld& world, size_t level, const ShapeLibrary& shapes) {
    PictureCuts out;
    out.picture = world.pictures[level];
    out.seed = LevelSeed(world, level);
    std::optional<SilhouettePicture> picture = FindSilhouettePicture(out.picture);
    if (!picture) {
        out.problem = "there is no such picture";
        return out;
    }
    out.silhouette = SilhouetteCells(*picture);
    const WorldGoal& goal = world.goal;
    bool teaching = Teaching(goal, level);
    CutGoal cut;
    cut.minBlocks = goal.minBlocks;
    // Teaching levels stop at three blocks even where the world allows more.
    cut.maxBlocks = teaching ? std::min(goal.maxBlocks, 3) : goal.maxBlocks;
    cut.minSquares = goal.minSquares;
    cut.maxSquares = goal.maxSquares;
    cut.maxSolutions = 100'000;
    cut.attempts = goal.attempts;
    for (Cut& c : CutCandidates(out.silhouette, shapes, cut, out.seed)) {
        // The share is compared without rounding: for a goal of 0.4, two five-square blocks out of
        // five are enough, and two out of six are not.
        double five = static_cast<double>(FiveSquareBlocks(c.blocks)) / c.blocks.size();
        // An unmeasured cut has 0 guesses as well as 0 placements, so without this test it would
        // pass for a teaching level that needs no guess.
        bool measured = c.difficulty.placements > 0;
        bool guesses =
            teaching ? c.difficulty.guesses == 0 : c.difficulty.guesses >= goal.minGuesses;
        if (measured && five >= goal.minFiveSquareShare && guesses) {
            out.cuts.push_back(std::move(c));
        }
    }
    if (out.cuts.empty()) {
        out.problem = "no cut meets its world's goal";
    }
    return out;
}

// Runs fn(i) for i in [0, count) on up to `threads` threads, fn(i, slot) knowing its thread.
template <class Fn>
void SideBySide(size_t count, int threads, Fn fn) {
    // Each next++ hands an index to exactly one thread, and a thread that finishes early simply
    // takes more. Calls of fn run at the same time, so they may write only to what belongs to
    // their own i or slot.
    std::atomic<size_t> next{0};
    auto work = [&](int slot) {
        for (size_t i = next++; i < count; i = next++) {
            fn(i, slot);
        }
    };
    std::vector<std::thread> pool;
    // No more threads than items and never fewer than one. The caller works as slot 0, so 8
    // threads for 3 items means two new threads and slots 0 to 2.
    int used = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(count, 1)));
    for (int t = 1; t < used; ++t) {
        pool.emplace_back(work, t);
    }
    work(0);
    for (std::thread& t : pool) {
        t.join();
    }
}

// Sorted ids, so two cuts with the same blocks compare equal whatever their order or places; a
// shape used twice stays in the list twice.
std::vector<int> BlockSet(const std::vector<CutBlock>& blocks) {
    std::vector<int> ids;
    for (const CutBlock& b : blocks) {
        ids.push_back(b.shapeId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// How far a cut is from what its level needs: its distance from the target, less a bonus for
// shapes still rare in the levels chosen so far.
double Cost(const Cut& cut, double target, const std::map<int, int>& uses) {
    // The same miss weighs less at a higher target: one guess off costs 2 at target 0 but 0.4 at
    // target 10.
    double cost = std::abs(cut.difficulty.guesses - target) / (0.5 + 0.2 * target);
    // A set, so a shape that comes twice in the cut earns its bonus or penalty once.
    std::set<int> shapes;
    for (const CutBlock& b : cut.blocks) {
        shapes.insert(b.shapeId);
    }
    for (int id : shapes) {
        auto found = uses.find(id);
        int used = found == uses.end() ? 0 : found->second;
        // A shape not used yet takes 0.8 off the cost and one used one to three times takes 0.15
        // off. From four uses on the term turns into a penalty: ten uses add 0.1.
        cost -= used == 0 ? 0.8 : (used < 4 ? 0.15 : -0.01 * used);
    }
    return cost;
}

// The orders a cut's blocks are tried in, so that the game's layout finds room for them: as
// cut, tallest first, widest first, largest first, then shuffled.
std::vector<std::vector<CutBlock>> BlockOrders(const std::vector<CutBlock>& blocks,
                                               std::uint64_t seed) {
    std::vector<std::vector<CutBlock>> orders{blocks};
    auto sorted = [&](auto key) {
        std::vector<CutBlock> order = blocks;
        std::stable_sort(order.begin(), order.end(),
                         [&](const CutBlock& a, const CutBlock& b) { return key(a) > key(b); });
        orders.push_back(std::move(order));
    };
    // The factor 10 makes height decide and width break ties: 3 high and 2 wide gives 32, ahead of
    // 2 high and 5 wide with 25. This holds while the second measure stays below 10.
    sorted([](const CutBlock& b) { return b.shape.height() * 10 + b.shape.width(); });
    sorted([](const CutBlock& b) { return b.shape.width() * 10 + b.shape.height(); });
    sorted([](const CutBlock& b) { return b.shape.size() * 100 + b.shape.height(); });
    SplitMix64 rng(seed);
    for (int i = 0; i < kShuffledOrders; ++i) {
        std::vector<CutBlock> order = blocks;
        // A Fisher-Yates shuffle of the cut's own order. The generator runs on from one order to
        // the next, so the fixed seed gives a repeatable series rather than one shuffle over and
        // over.
        for (size_t k = order.size(); k > 1; --k) {
            std::swap(order[k - 1], order[rng.below(k)]);
        }
        orders.push_back(std::move(order));
    }
    return orders;
}

LevelDesign Design(const PictureCuts& level, const std::vector<CutBlock>& blocks,
                   const Difficulty& difficulty, Color colour) {
    LevelDesign design;
    design.picture = level.picture;
    design.silhouette = level.silhouette;
    design.colour = colour;
    design.difficulty = difficulty;
    design.seed = level.seed;
    // Colours go to blocks by position, so the blocks must already be in their final order.
    // LevelGenerator calls this with the same count and seed, so with the same world colour the
    // shipped level gets the colours checked here.
    std::vector<Color> colours =
        ChooseBlockColours(static_cast<int>(blocks.size()), colour, level.seed);
    for (size_t i = 0; i < blocks.size(); ++i) {
        design.blocks.push_back(
            LevelBlock{blocks[i].shapeId, colours[i], blocks[i].column, blocks[i].row});
    }
    return design;
}

// The cut's blocks in the first of its orders that the game screen's rules lay out properly
// on every checked display, if any.
std::optional<std::vector<CutBlock>> FittingOrder(const Polyomino& silhouette,
                                                  const std::vector<CutBlock>& blocks,
                                                  std::uint64_t seed,
                                                  const CandidateChecker& checker) {
    // The first order that fits ends the search, so the unshuffled orders are preferred.
    for (const std::vector<CutBlock>& order : BlockOrders(blocks, seed)) {
        std::vector<Polyomino> shapes;
        for (const CutBlock& b : order) {
            shapes.push_back(b.shape);
        }
        if (checker.layoutFits(silhouette, shapes)) {
            return order;
        }
    }
    return std::nullopt;
}

// The cuts whose blocks fit in some order, each with its blocks in that order.
void KeepFittingCuts(PictureCuts& level, const CandidateChecker& checker) {
    std::vector<Cut> fitting;
    for (Cut& cut : level.cuts) {
        if (auto order = FittingOrder(level.silhouette, cut.blocks, level.seed, checker)) {
            // The fitting order replaces the cut's own order from here on; the difficulty is
            // carried over, not measured again.
            fitting.push_back(Cut{std::move(*order), cut.difficulty});
        }
    }
    level.cuts = std::move(fitting);
    // Keeps the reason CutPicture may already have given; having no cut at all is a different
    // failure from having none that fits.
    if (level.cuts.empty() && level.problem.empty()) {
        level.problem =
            "no cut that meets its world's goal fits the board on every checked display";
    }
}

// How hard a picture's cuts can be: the most guesses among them.
double Reach(const PictureCuts& level) {
    // A picture without cuts reaches 0, so TargetOrder puts it at the front of the non-teaching
    // ones.
    double most = 0;
    for (const Cut& cut : level.cuts) {
        most = std::max(most, cut.difficulty.guesses);
    }
    return most;
}

// Carries the state shared by the two stages. It is good for one run: uses_ and out_ build up
// during run(), which then moves the result out. The plan is held by reference and must outlive
// the planner.
class Planner {
  public:
    Planner(const std::vector<PlannedWorld>& plan, const std::string& shapesFile, int threads)
        : plan_(plan), threads_(std::max(1, threads)) {
        for (int t = 0; t < threads_; ++t) {
            // One checker per thread, so that no two threads work with the same one; the
            // sequential stage uses the first.
            checkers_.push_back(std::make_unique<CandidateChecker>(shapesFile));
        }
    }

    PlannedLevels run() {
        cutEveryPicture();
        for (size_t w = 0; w < plan_.size(); ++w) {
            planWorld(w);
        }
        char line[120];
        std::snprintf(line, sizeof line, "shapes used: %zu\n", uses_.size());
        out_.report += line;
        return std::move(out_);
    }

  private:
    const Globals& globals() const { return checkers_.front()->globals(); }

    void cutEveryPicture() {
        std::vector<std::pair<size_t, size_t>> levels;
        for (size_t w = 0; w < plan_.size(); ++w) {
            // All slots are created before the threads start. Each thread then writes only to its
            // own cuts_[w][l], and no vector grows meanwhile, so no lock is needed.
            cuts_.emplace_back(plan_[w].pictures.size());
            for (size_t l = 0; l < plan_[w].pictures.size(); ++l) {
                levels.emplace_back(w, l);
            }
        }
        SideBySide(levels.size(), threads_, [&](size_t i, int slot) {
            auto [w, l] = levels[i];
            const CandidateChecker& checker = *checkers_[static_cast<size_t>(slot)];
            cuts_[w][l] = CutPicture(plan_[w], l, checker.shapes());
            KeepFittingCuts(cuts_[w][l], checker);
        });
    }

    // The world's pictures in the order of their targets: the teaching ones first, then from
    // the one whose cuts reach the fewest guesses to the one that reaches the most.
    std::vector<size_t> TargetOrder(size_t w) const {
        const std::vector<PictureCuts>& levels = cuts_[w];
        // Clamped to between 0 and the number of pictures, so the start of the sort below stays
        // inside the vector.
        size_t teaching =
            std::min(levels.size(), static_cast<size_t>(std::max(0, plan_[w].goal.teachingLevels)));
        std::vector<size_t> order(levels.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Teaching pictures stay in front because CutPicture picked them by their index in the
        // plan and filtered their cuts for zero guesses.
        std::stable_sort(order.begin() + static_cast<long>(teaching), order.end(),
                         [&](size_t a, size_t b) { return Reach(levels[a]) < Reach(levels[b]); });
        return order;
    }

    void planWorld(size_t w) {
        const Globals& g = globals();
        PlannedCutWorld world{w < g.WorldsNames.size() ? g.WorldsNames[w] : "", {}};
        Color colour =
            w < g.GameRoomColors.size() ? g.GameRoomColors[w] : g.NonGameRoomBackgroundColor;
        // Starts empty for each world, so a block set may come back in another world, while uses_
        // runs on across all of them.
        std::set<std::vector<int>> blockSets;
        std::vector<size_t> order = TargetOrder(w);
        for (size_t position = 0; position < order.size(); ++position) {
            const PictureCuts& level = cuts_[w][order[position]];
            std::string name = "world " + std::to_string(w) + " level " +
                               std::to_string(order[position]) + " (" + level.picture + ")";
            if (!level.problem.empty()) {
                out_.failures.push_back(name + ": " + level.problem);
                continue;
            }
            // The target follows the sorted position, not the picture's index in the plan. From 1
            // to 3.5 guesses over 40 levels, position 13 aims at 1 + 2.5 * 13 / 39, about 1.83.
            // Failed pictures still take up a position.
            double target = TargetGuesses(plan_[w].goal, position, order.size());
            const Cut* cut = choose(level, target, colour, blockSets);
            if (cut == nullptr) {
                out_.failures.push_back(name +
                                        ": no cut that is new to its world passes every "
                                        "check of a shipped level");
                continue;
            }
            // Only a cut that is really taken is recorded; those turned down in choose() leave no
            // trace in the sets or counts.
            blockSets.insert(BlockSet(cut->blocks));
            for (const CutBlock& b : cut->blocks) {
                ++uses_[b.shapeId];
            }
            report(world.name, position, level.picture, target, *cut);
            world.levels.push_back(PlannedCut{level.picture, level.seed, cut->blocks});
        }
        out_.cuts.push_back(std::move(world));
    }

    // The lowest-cost cut that is new to the world and that the game itself passes.
    const Cut* choose(const PictureCuts& level, double target, Color colour,
                      const std::set<std::vector<int>>& blockSets) {
        std::vector<std::pair<double, const Cut*>> ranked;
        for (const Cut& cut : level.cuts) {
            if (blockSets.count(BlockSet(cut.blocks)) == 0) {
                // Pointers into level.cuts stay valid because cuts_ no longer changes once the
                // first stage is over.
                ranked.emplace_back(Cost(cut, target, uses_), &cut);
            }
        }
        // Compares costs only. Comparing whole pairs would settle ties by pointer value, which can
        // differ between runs; this way ties keep the candidates' order.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The game's full check is the last step and runs from the cheapest cut up, ending at the
        // first that passes or after kMostTried.
        for (size_t i = 0; i < ranked.size() && i < kMostTried; ++i) {
            const Cut& cut = *ranked[i].second;
            LevelDesign design = Design(level, cut.blocks, cut.difficulty, colour);
            if (checkers_.front()->problems(design, colour).empty()) {
                return &cut;
            }
        }
        return nullptr;
    }

    void report(const std::string& world, size_t level, const std::string& picture, double target,
                const Cut& cut) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-7s %3zu %-18s target %6.2f guesses %6.2f blocks %d five %d "
                      "solutions %llu\n",
                      world.c_str(), level, picture.c_str(), target, cut.difficulty.guesses,
                      cut.difficulty.blocks, FiveSquareBlocks(cut.blocks),
                      static_cast<unsigned long long>(cut.difficulty.solutions));
        out_.report += line;
    }

    const std::vector<PlannedWorld>& plan_;
    int threads_;
    std::vector<std::unique_ptr<CandidateChecker>> checkers_;
    // Indexed by world, then by the picture's place in the plan, not by its target position.
    std::vector<std::vector<PictureCuts>> cuts_;
    // Shape id to the number of blocks cut from it so far; twins in one level count twice.
    std::map<int, int> uses_;
    PlannedLevels out_;
};

}  // namespace

PlannedLevels PlanLevels(const std::vector<PlannedWorld>& plan, const std::string& shapesFile,
                         int threads) {
    return Planner(plan, shapesFile, threads).run();
}

}  // namespace tessera::tools
