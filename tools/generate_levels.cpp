// generate_levels OUTPUT.ini [--shapes FILE] [--threads N]: cuts every level of the plan in
// tools/lib/LevelPlan.cpp from its picture and seed, keeps only levels that pass every check of
// a shipped level, writes the level file and prints each level's facts (blocks, squares,
// solutions, the solver's effort and the difficulty score) so that the curve can be reviewed.
// The same plan always gives the same file, byte for byte.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "tools/lib/LevelGenerator.hpp"

namespace {

constexpr const char* kHeader =
    "The shipped levels: six worlds, WHITE to BLUE, rising in difficulty.\n"
    "Written by tools/generate_levels from the pictures, seeds and goals of\n"
    "tools/lib/LevelPlan.cpp: regenerate it rather than edit it. Every silhouette is tiled\n"
    "exactly by its level's blocks, each as its shape in block_shapes.ini is drawn (blocks\n"
    "never turn), and every level passes tools/validate_levels.";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Generates the shipped level file from the committed plan"};
    std::string output;
    std::string shapes = "data/block_shapes.ini";
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    bool quiet = false;
    app.add_option("output", output, "the level file to write")->required();
    app.add_option("--shapes", shapes, "the block-shape file the levels use");
    app.add_option("--threads", threads, "worlds cut side by side (the file is the same)");
    app.add_flag("--quiet", quiet, "print no facts table");
    CLI11_PARSE(app, argc, argv);

    tessera::tools::GeneratedLevels levels =
        tessera::tools::GenerateLevels(tessera::tools::LevelPlan(), shapes, threads);
    if (!quiet) {
        std::printf("%s", tessera::tools::LevelFactsTable(levels.worlds).c_str());
    }
    for (const std::string& failure : levels.failures) {
        std::fprintf(stderr, "generate_levels: %s\n", failure.c_str());
    }
    if (!levels.failures.empty()) {
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << tessera::tools::LevelsIniText(levels.worlds, kHeader);
    out.close();
    if (!out) {
        std::fprintf(stderr, "generate_levels: %s could not be written\n", output.c_str());
        return 1;
    }
    return 0;
}
