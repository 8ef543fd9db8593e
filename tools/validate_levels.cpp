// validate_levels [DATA_DIR]: checks every shipped level (shapes, tiling, colours, the game's
// own layout on every checked display) and the levels as a whole (difficulty by the person
// model rising within and across worlds, shapes in use, no look-alike or repeated levels, no
// section the game never reads). Prints each world's figures and curve of guesses, then names
// each level, pair of levels or section that fails, with the reason. Exits with 1 when
// anything fails.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/lib/LevelValidator.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Checks the level file of a data folder before it ships"};
    std::string dataDir = "data";
    app.add_option("data", dataDir, "the data folder (levels.ini, block_shapes.ini)");
    CLI11_PARSE(app, argc, argv);

    tessera::tools::Validation v = tessera::tools::ValidateLevels(dataDir);
    std::printf("%s", v.figures.c_str());
    for (const std::string& problem : v.problems) {
        std::printf("%s\n", problem.c_str());
    }
    std::printf("%d worlds, %d levels: %s\n", v.worlds, v.levels,
                v.passed() ? "every level passes"
                           : (std::to_string(v.problems.size()) + " problems").c_str());
    return v.passed() ? 0 : 1;
}
