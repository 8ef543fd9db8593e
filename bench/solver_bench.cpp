#include <benchmark/benchmark.h>

#include <set>

#include "tools/lib/Cutter.hpp"
#include "tools/lib/PersonModel.hpp"
#include "tools/lib/Polyomino.hpp"
#include "tools/lib/Silhouettes.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {
namespace {

TilingProblem PentominoRectangle(int columns, int rows) {
    TilingProblem problem;
    std::vector<Cell> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells.push_back(Cell{c, r});
        }
    }
    problem.region = Polyomino(std::move(cells));
    std::set<Polyomino> free;
    for (const Polyomino& p : FixedPolyominoes(5)) {
        if (p.size() == 5) {
            free.insert(FreeForm(p));
        }
    }
    for (const Polyomino& p : free) {
        problem.pieces.push_back(TilingPiece{Orientations(p, true)});
    }
    return problem;
}

// Every tiling of a rectangle by the twelve pentominoes in all their orientations.
void BM_PentominoRectangle(benchmark::State& state) {
    TilingProblem problem =
        PentominoRectangle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SolveResult result;
    for (auto _ : state) {
        result = SolveTiling(problem);
        benchmark::DoNotOptimize(result.solutions);
    }
    state.counters["tilings"] = static_cast<double>(result.solutions);
    state.counters["nodes"] = static_cast<double>(result.nodes);
}
BENCHMARK(BM_PentominoRectangle)->Args({10, 6})->Args({20, 3})->Unit(benchmark::kMillisecond);

// The same search made to meet every tiling once (as with a solution limit or callback), so
// that it cannot count by the rectangle's symmetries.
void BM_PentominoRectangleEveryTiling(benchmark::State& state) {
    TilingProblem problem =
        PentominoRectangle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SolveOptions options;
    options.onSolution = [](const std::vector<PiecePlacement>&) { return true; };
    SolveResult result;
    for (auto _ : state) {
        result = SolveTiling(problem, options);
        benchmark::DoNotOptimize(result.solutions);
    }
    state.counters["tilings"] = static_cast<double>(result.solutions);
    state.counters["nodes"] = static_cast<double>(result.nodes);
}
BENCHMARK(BM_PentominoRectangleEveryTiling)->Args({10, 6})->Unit(benchmark::kMillisecond);

// A level as the generator makes them: the largest pictures cut into 8 to 10 fixed blocks,
// every solution counted (what a level's verdict needs).
CutGoal LargeLevelGoal() {
    CutGoal goal;
    goal.minBlocks = 8;
    goal.maxBlocks = 10;
    goal.minSquares = 2;
    goal.attempts = 40;
    return goal;
}

// The largest pictures, chosen by the benchmark's argument.
constexpr const char* kLargePictures[] = {"castle", "armchair", "robot tank", "cruise ship"};

struct LargeLevel {
    const char* picture;
    std::size_t blocks;
    TilingProblem problem;
};

// The level cut from the largest picture the benchmark's argument chooses; nothing (and the
// benchmark skipped) when the picture does not cut.
std::optional<LargeLevel> CutLargeLevel(benchmark::State& state) {
    const char* picture = kLargePictures[state.range(0)];
    Polyomino silhouette = SilhouetteCells(*FindSilhouettePicture(picture));
    std::optional<Cut> cut =
        CutSilhouette(silhouette, GeneratedShapeLibrary(), LargeLevelGoal(), 11);
    if (!cut) {
        state.SkipWithError("no cut");
        return std::nullopt;
    }
    return LargeLevel{picture, cut->blocks.size(), LevelProblem(silhouette, cut->blocks)};
}

void BM_CountLevelSolutions(benchmark::State& state) {
    std::optional<LargeLevel> level = CutLargeLevel(state);
    if (!level) {
        return;
    }
    SolveResult result;
    for (auto _ : state) {
        result = SolveTiling(level->problem);
        benchmark::DoNotOptimize(result.solutions);
    }
    state.SetLabel(level->picture);
    state.counters["blocks"] = static_cast<double>(level->blocks);
    state.counters["solutions"] = static_cast<double>(result.solutions);
    state.counters["nodes"] = static_cast<double>(result.nodes);
}
BENCHMARK(BM_CountLevelSolutions)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The person model on the same levels: every position its whole search visits.
void BM_PersonModelLevel(benchmark::State& state) {
    std::optional<LargeLevel> level = CutLargeLevel(state);
    if (!level) {
        return;
    }
    std::optional<PersonEffort> effort;
    for (auto _ : state) {
        effort = MeasurePersonEffort(level->problem);
        benchmark::DoNotOptimize(effort);
    }
    state.SetLabel(level->picture);
    state.counters["guesses"] = effort ? effort->guesses : -1;
    state.counters["positions"] = effort ? static_cast<double>(effort->positions) : -1;
}
BENCHMARK(BM_PersonModelLevel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One whole cut: partitions tried, each proven by the solver.
void BM_CutLargeSilhouette(benchmark::State& state) {
    Polyomino castle = SilhouetteCells(*FindSilhouettePicture("castle"));
    ShapeLibrary shapes = GeneratedShapeLibrary();
    CutGoal goal = LargeLevelGoal();
    for (auto _ : state) {
        std::optional<Cut> cut = CutSilhouette(castle, shapes, goal, 3);
        benchmark::DoNotOptimize(cut);
    }
}
BENCHMARK(BM_CutLargeSilhouette)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessera::tools

BENCHMARK_MAIN();
