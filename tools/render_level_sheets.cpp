// render_level_sheets OUTPUT_DIR [--data DIR] [--columns N]: one PNG per world of the level
// file, every level's game screen as it opens, drawn with the game's own art, for reviewing the
// content at a glance.
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/lib/LevelSheets.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Draws every world's levels as the game screen shows them"};
    tessera::tools::SheetOptions options;
    app.add_option("output", options.outputDir, "the folder the pictures go to")->required();
    app.add_option("--data", options.dataDir, "the data folder (levels.ini and the rest)");
    app.add_option("--columns", options.columns, "levels side by side");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    std::filesystem::create_directories(options.outputDir, ec);
    std::string error;
    std::vector<std::string> written = tessera::tools::RenderLevelSheets(options, &error);
    for (const std::string& file : written) {
        std::printf("%s\n", file.c_str());
    }
    if (!error.empty() || written.empty()) {
        std::fprintf(stderr, "render_level_sheets: %s\n",
                     error.empty() ? "the level file has no worlds" : error.c_str());
        return 1;
    }
    return 0;
}
