#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Types.hpp"
#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// The level file as it is written, read by the game's own section rules (worlds, levels and
// blocks numbered from 0 until the first missing section) without repairing anything: a value
// that is missing or unusable is left empty.
struct FileBlock {
    std::optional<int> shapeId;
    std::optional<Color> colour;
};

struct FileLevel {
    int worldId = -1;
    int levelId = -1;
    std::optional<int> solutionWidth;
    std::string solution;  // the digits as written; empty when the key is missing
    std::optional<Color> colour;
    std::vector<FileBlock> blocks;  // in block id order
};

struct FileWorld {
    int worldId = -1;
    std::vector<FileLevel> levels;
};

std::vector<FileWorld> ReadLevelFile(const std::string& path);

// The silhouette's tiles, from column 0 and row 0 of its grid; nothing, and the reason in
// `problem`, when the level's width and digits do not make a silhouette.
std::optional<Polyomino> SilhouetteOf(const FileLevel& level, std::string* problem);

}  // namespace tessera::tools
