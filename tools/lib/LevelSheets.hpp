#pragma once

#include <string>
#include <vector>

namespace tessera::tools {

struct SheetOptions {
    std::string dataDir = "data";
    std::string outputDir;
    int columns = 6;
};

// One picture per world of the level file in the data folder, "world_0_WHITE.png" and so on:
// every level's game screen as the game shows it on the desktop once its enter fade is over
// (taken with the game's own screenshot), at half size, row by row, each above two lines: its
// number and name, and how many guesses the person model needs for it. Returns the files
// written; `error` says why a picture failed.
std::vector<std::string> RenderLevelSheets(const SheetOptions& options, std::string* error);

}  // namespace tessera::tools
