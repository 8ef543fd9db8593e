// generate_levels OUTPUT.ini [--cuts FILE] [--shapes FILE] [--quiet]: writes the shipped level
// file from the planned cuts (tools/level_cuts.txt, written by plan_levels): every level's
// silhouette, name and blocks, its worlds' levels ordered from the fewest guesses by the person
// model to the most, and prints each level's facts (blocks, squares, solutions, the solver's
// effort, the person model's guesses and placements) so that the curve can be reviewed. The
// same cuts always give the same file, byte for byte.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/lib/LevelGenerator.hpp"

namespace {

constexpr const char* kHeader =
    "The shipped levels: six worlds, WHITE to BLUE, rising in difficulty.\n"
    "Written by tools/generate_levels from the cuts in tools/level_cuts.txt, which\n"
    "tools/plan_levels made from the pictures and goals of tools/lib: regenerate it rather\n"
    "than edit it. Every silhouette is a picture, named by its level's \"name\", tiled exactly\n"
    "by its level's blocks, each as its shape in block_shapes.ini is drawn (blocks never\n"
    "turn); each world goes from the fewest guesses a person needs to the most, and every\n"
    "level passes tools/validate_levels.";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the shipped level file from the planned cuts"};
    std::string output;
    std::string cutsFile = "tools/level_cuts.txt";
    std::string shapes = "data/block_shapes.ini";
    bool quiet = false;
    app.add_option("output", output, "the level file to write")->required();
    app.add_option("--cuts", cutsFile, "the planned cuts (written by plan_levels)");
    app.add_option("--shapes", shapes, "the block-shape file the levels use");
    app.add_flag("--quiet", quiet, "print no facts table");
    CLI11_PARSE(app, argc, argv);

    using namespace tessera::tools;
    std::ifstream in(cutsFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "generate_levels: %s cannot be read\n", cutsFile.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    std::vector<std::string> shapeProblems;
    PlannedCuts cuts =
        ReadPlannedCuts(text.str(), ReadShapeLibrary(shapes, &shapeProblems), &problems);
    GeneratedLevels levels = GenerateLevels(cuts, shapes);
    problems.insert(problems.end(), levels.failures.begin(), levels.failures.end());
    if (!quiet) {
        std::printf("%s", LevelFactsTable(levels.worlds).c_str());
    }
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "generate_levels: %s\n", problem.c_str());
    }
    if (!problems.empty()) {
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << LevelsIniText(levels.worlds, kHeader);
    out.close();
    if (!out) {
        std::fprintf(stderr, "generate_levels: %s could not be written\n", output.c_str());
        return 1;
    }
    return 0;
}
