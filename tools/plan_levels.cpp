// plan_levels [OUTPUT] [--shapes FILE] [--threads N]: cuts every level of the plan in
// tools/lib/LevelPlan.cpp from its picture (tools/lib/SilhouettePictures.cpp), aiming each at
// its number of guesses by the person model and keeping only cuts the game lays out properly
// on every checked display, and writes the cuts (tools/level_cuts.txt unless told otherwise)
// for generate_levels. Prints each level's target and what its cut came to. The same plan
// always gives the same cuts, on any number of threads.
#include <cstdio>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "runtime/AtomicFile.hpp"
#include "tools/lib/LevelPlanner.hpp"

namespace {

constexpr const char* kHeader =
    "The cut of every shipped level, written by tools/plan_levels from the plan in\n"
    "tools/lib/LevelPlan.cpp; tools/generate_levels turns it into data/levels.ini.\n"
    "Each level: \"level SEED PICTURE\", then the picture with a letter for each block,\n"
    "a for block 0, b for block 1 and so on.";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Cuts every planned level and writes the cuts for generate_levels"};
    std::string output = "tools/level_cuts.txt";
    std::string shapes = "data/block_shapes.ini";
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    app.add_option("output", output, "the cut file to write");
    app.add_option("--shapes", shapes, "the block-shape file the levels use");
    app.add_option("--threads", threads, "cuts made side by side (the file is the same)");
    CLI11_PARSE(app, argc, argv);

    using namespace tessera;
    tools::PlannedLevels planned = tools::PlanLevels(tools::LevelPlan(), shapes, threads);
    std::printf("%s", planned.report.c_str());
    for (const std::string& failure : planned.failures) {
        std::fprintf(stderr, "plan_levels: %s\n", failure.c_str());
    }
    if (!planned.failures.empty()) {
        return 1;
    }
    std::string why;
    if (!WriteFileAtomically(output, tools::PlannedCutsText(planned.cuts, kHeader), &why)) {
        std::fprintf(stderr, "plan_levels: could not write %s: %s\n", output.c_str(), why.c_str());
        return 1;
    }
    return 0;
}
