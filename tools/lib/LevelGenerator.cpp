#include "tools/lib/LevelGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/CandidateChecker.hpp"
#include "tools/lib/Cutter.hpp"
#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {

namespace {

struct WorldResult {
    WorldDesign design;
    std::vector<std::string> failures;
};

// The block colours of a level depend on its seed, its world and its number of blocks alone;
// choosing them is costly, so each count is worked out once.
class LevelColours {
  public:
    LevelColours(Color world, std::uint64_t seed) : world_(world), seed_(seed) {}
    Color world() const { return world_; }
    const std::vector<Color>& forBlocks(size_t count) {
        auto found = chosen_.find(count);
        if (found == chosen_.end()) {
            found =
                chosen_.emplace(count, ChooseBlockColours(static_cast<int>(count), world_, seed_))
                    .first;
        }
        return found->second;
    }

  private:
    Color world_;
    std::uint64_t seed_;
    std::map<size_t, std::vector<Color>> chosen_;
};

LevelDesign Design(const PlannedLevel& planned, const Polyomino& silhouette, LevelColours& palette,
                   const std::vector<CutBlock>& blocks, const Difficulty& difficulty) {
    LevelDesign level;
    level.picture = planned.picture;
    level.silhouette = silhouette;
    level.colour = palette.world();
    level.difficulty = difficulty;
    level.seed = planned.seed;
    const std::vector<Color>& colours = palette.forBlocks(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        level.blocks.push_back(
            LevelBlock{blocks[i].shapeId, colours[i], blocks[i].column, blocks[i].row});
    }
    return level;
}

CutGoal CutterGoal(const LevelGoal& goal, double target) {
    CutGoal cut;
    cut.minBlocks = goal.minBlocks;
    cut.maxBlocks = goal.maxBlocks;
    cut.minSquares = goal.minSquares;
    cut.maxSquares = goal.maxSquares;
    cut.maxSolutions = goal.maxSolutions;
    cut.minLookAlikePairs = goal.minLookAlikePairs;
    cut.maxTwinPairs = goal.maxTwinPairs;
    cut.attempts = goal.attempts;
    cut.targetScore = target;
    return cut;
}

double Target(const PlannedWorld& world, size_t level) {
    if (world.levels.size() < 2) {
        return world.firstScore;
    }
    double step = static_cast<double>(level) / static_cast<double>(world.levels.size() - 1);
    return world.firstScore + (world.lastScore - world.firstScore) * step;
}

// Why no cut was kept, from the best cut that meets the goal alone.
template <class Problems>
std::string WhyNoCut(const std::optional<Cut>& unchecked, Problems problems) {
    if (!unchecked) {
        return "no cut meets its goal";
    }
    char text[200];
    std::vector<std::string> found = problems(*unchecked);
    std::snprintf(text, sizeof text,
                  "every cut that meets its goal fails; the nearest (score %.2f): %s",
                  unchecked->difficulty.score, found.empty() ? "?" : found.front().c_str());
    return text;
}

std::string LevelName(size_t world, size_t level, const std::string& picture) {
    return "world " + std::to_string(world) + " level " + std::to_string(level) + " (" + picture +
           ")";
}

// The checker's games keep nothing from one level to the next, so one serves many worlds.
WorldResult GenerateWorld(const PlannedWorld& plan, size_t worldId, CandidateChecker& checker) {
    const Globals& g = checker.globals();
    WorldResult out;
    out.design.name = worldId < g.WorldsNames.size() ? g.WorldsNames[worldId] : "";
    Color colour = worldId < g.GameRoomColors.size() ? g.GameRoomColors[worldId]
                                                     : g.NonGameRoomBackgroundColor;
    for (size_t l = 0; l < plan.levels.size(); ++l) {
        const PlannedLevel& planned = plan.levels[l];
        std::string name = LevelName(worldId, l, planned.picture);
        std::optional<SilhouettePicture> picture = FindSilhouettePicture(planned.picture);
        if (!picture) {
            out.failures.push_back(name + ": there is no such picture");
            continue;
        }
        Polyomino silhouette = SilhouetteCells(*picture);
        LevelColours palette(colour, planned.seed);
        CutGoal goal = CutterGoal(planned.goal, Target(plan, l));
        goal.accept = [&](const std::vector<CutBlock>& blocks, const Difficulty& d) {
            return checker.problems(Design(planned, silhouette, palette, blocks, d), colour)
                .empty();
        };
        std::optional<Cut> cut = CutSilhouette(silhouette, checker.shapes(), goal, planned.seed);
        if (!cut) {
            goal.accept = nullptr;
            std::optional<Cut> unchecked =
                CutSilhouette(silhouette, checker.shapes(), goal, planned.seed);
            out.failures.push_back(
                name + ": " + WhyNoCut(unchecked, [&](const Cut& c) {
                    return checker.problems(
                        Design(planned, silhouette, palette, c.blocks, c.difficulty), colour);
                }));
            continue;
        }
        out.design.levels.push_back(
            Design(planned, silhouette, palette, cut->blocks, cut->difficulty));
    }
    // A world's levels go from the easiest to the hardest; equal scores keep the plan's order.
    std::stable_sort(out.design.levels.begin(), out.design.levels.end(),
                     [](const LevelDesign& a, const LevelDesign& b) {
                         return a.difficulty.score < b.difficulty.score;
                     });
    return out;
}

}  // namespace

GeneratedLevels GenerateLevels(const std::vector<PlannedWorld>& plan, const std::string& shapesFile,
                               int threads) {
    std::vector<WorldResult> results(plan.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        size_t w = next++;
        if (w >= plan.size()) {
            return;
        }
        CandidateChecker checker(shapesFile);
        for (; w < plan.size(); w = next++) {
            results[w] = GenerateWorld(plan[w], w, checker);
        }
    };
    std::vector<std::thread> pool;
    int count = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(plan.size(), 1)));
    for (int t = 1; t < count; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
    GeneratedLevels out;
    for (WorldResult& r : results) {
        out.worlds.push_back(std::move(r.design));
        out.failures.insert(out.failures.end(), r.failures.begin(), r.failures.end());
    }
    return out;
}

std::string LevelFactsTable(const LevelSet& worlds) {
    std::string table =
        "world   level picture       blocks squares largest alike twins solutions     nodes  "
        "score\n";
    char line[200];
    for (const WorldDesign& world : worlds) {
        for (size_t l = 0; l < world.levels.size(); ++l) {
            const LevelDesign& level = world.levels[l];
            const Difficulty& d = level.difficulty;
            std::snprintf(
                line, sizeof line, "%-7s %5zu %-13s %6d %7d %7d %5d %5d %9llu %9llu %6.2f\n",
                world.name.c_str(), l, level.picture.c_str(), d.blocks, d.squares, d.largest,
                d.lookAlikePairs, d.twinPairs, static_cast<unsigned long long>(d.solutions),
                static_cast<unsigned long long>(d.nodes), d.score);
            table += line;
        }
    }
    return table;
}

}  // namespace tessera::tools
