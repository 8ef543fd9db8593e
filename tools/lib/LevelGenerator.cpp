#include "tools/lib/LevelGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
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

LevelDesign Design(const PlannedLevel& planned, const Polyomino& silhouette, Color world,
                   const std::vector<CutBlock>& blocks, const Difficulty& difficulty) {
    LevelDesign level;
    level.picture = planned.picture;
    level.silhouette = silhouette;
    level.colour = world;
    level.difficulty = difficulty;
    level.seed = planned.seed;
    std::vector<Color> colours =
        ChooseBlockColours(static_cast<int>(blocks.size()), world, planned.seed);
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

WorldResult GenerateWorld(const PlannedWorld& plan, size_t worldId, const std::string& shapesFile) {
    CandidateChecker checker(shapesFile);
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
        CutGoal goal = CutterGoal(planned.goal, Target(plan, l));
        goal.accept = [&](const std::vector<CutBlock>& blocks, const Difficulty& d) {
            return checker.problems(Design(planned, silhouette, colour, blocks, d), colour).empty();
        };
        std::optional<Cut> cut = CutSilhouette(silhouette, checker.shapes(), goal, planned.seed);
        if (!cut) {
            goal.accept = nullptr;
            std::optional<Cut> unchecked =
                CutSilhouette(silhouette, checker.shapes(), goal, planned.seed);
            out.failures.push_back(
                name + ": " + WhyNoCut(unchecked, [&](const Cut& c) {
                    return checker.problems(
                        Design(planned, silhouette, colour, c.blocks, c.difficulty), colour);
                }));
            continue;
        }
        out.design.levels.push_back(
            Design(planned, silhouette, colour, cut->blocks, cut->difficulty));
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
        for (size_t w = next++; w < plan.size(); w = next++) {
            results[w] = GenerateWorld(plan[w], w, shapesFile);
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
