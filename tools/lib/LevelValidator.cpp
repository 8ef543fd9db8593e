#include "tools/lib/LevelValidator.hpp"

#include <filesystem>

#include "content/Content.hpp"
#include "tools/lib/LevelChecker.hpp"
#include "tools/lib/LevelFile.hpp"

namespace tessera::tools {

namespace {

std::string DataFile(const std::string& dataDir, const char* name) {
    return (std::filesystem::path(dataDir) / name).string();
}

std::string LevelName(const FileLevel& level) {
    return "world " + std::to_string(level.worldId) + " level " + std::to_string(level.levelId);
}

void CheckWorlds(const std::vector<FileWorld>& worlds, const Globals& g,
                 const ValidationRules& rules, Validation* out) {
    const std::vector<std::string>& names = rules.worldNames;
    if (worlds.size() != names.size()) {
        out->problems.push_back("the level file has " + std::to_string(worlds.size()) +
                                " worlds, not " + std::to_string(names.size()));
    }
    for (size_t w = 0; w < names.size(); ++w) {
        std::string shown = w < g.WorldsNames.size() ? g.WorldsNames[w] : "";
        if (shown != names[w]) {
            out->problems.push_back("world " + std::to_string(w) + " is named \"" + shown +
                                    "\" by the game, not \"" + names[w] + "\"");
        }
    }
    for (const FileWorld& world : worlds) {
        if (static_cast<int>(world.levels.size()) < rules.minLevelsPerWorld) {
            out->problems.push_back("world " + std::to_string(world.worldId) + " has " +
                                    std::to_string(world.levels.size()) + " levels, fewer than " +
                                    std::to_string(rules.minLevelsPerWorld));
        }
    }
}

}  // namespace

Validation ValidateLevels(const std::string& dataDir, const ValidationRules& rules) {
    Validation out;
    std::vector<std::string> shapeProblems;
    ShapeLibrary shapes = ReadShapeLibrary(DataFile(dataDir, kBlockShapesFile), &shapeProblems);
    for (const std::string& p : shapeProblems) {
        out.problems.push_back(std::string(kBlockShapesFile) + ": " + p);
    }
    std::vector<FileWorld> worlds = ReadLevelFile(DataFile(dataDir, kLevelsFile));
    LevelChecker checker(dataDir, std::move(shapes), rules.nodeLimit);
    const Globals& g = checker.globals();
    CheckWorlds(worlds, g, rules, &out);
    out.worlds = static_cast<int>(worlds.size());
    for (const FileWorld& world : worlds) {
        if (world.worldId >= static_cast<int>(g.GameRoomColors.size())) {
            out.problems.push_back("world " + std::to_string(world.worldId) +
                                   " has no game colour");
            continue;
        }
        Color colour = g.GameRoomColors[static_cast<size_t>(world.worldId)];
        for (const FileLevel& level : world.levels) {
            ++out.levels;
            for (const std::string& p : checker.problems(level, colour)) {
                out.problems.push_back(LevelName(level) + ": " + p);
            }
        }
    }
    return out;
}

}  // namespace tessera::tools
