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
    std::string name;               // the picture's name; empty when the key is missing
    std::vector<FileBlock> blocks;  // in block id order
};

struct FileWorld {
    int worldId = -1;
    std::vector<FileLevel> levels;
};

std::vector<FileWorld> ReadLevelFile(const std::string& path);

// Every section name the file holds, in the order of the file (a name given twice comes twice).
std::vector<std::string> SectionNamesInFile(const std::string& path);

// The sections of the file that the game's loaders never reach, each with the reason
// ("[block_0_3_5] is never read: there is no [block_0_3_4], where the level's blocks stop"),
// and every section given twice. `worlds` is what ReadLevelFile made of the file.
std::vector<std::string> UnreachedSections(const std::vector<std::string>& sectionNames,
                                           const std::vector<FileWorld>& worlds);

// The silhouette's tiles, from column 0 and row 0 of its grid; nothing, and the reason in
// `problem`, when the level's width and digits do not make a silhouette.
std::optional<Polyomino> SilhouetteOf(const FileLevel& level, std::string* problem);

}  // namespace tessera::tools
