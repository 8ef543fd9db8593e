#include "content/Content.hpp"
#include "content/LevelReading.hpp"
#include "content/SectionNames.hpp"
#include "core/Game.hpp"

namespace tessera {

std::vector<WorldTransfer> LoadWorlds(Game& game) {
    std::vector<WorldTransfer> worlds;
    game.ini.open(game.dataFile(kLevelsFile));
    for (int id = 0; game.ini.sectionExists(LevelSection(id, 0)); ++id) {
        worlds.push_back(ReadWorld(game, id));
    }
    game.ini.close();
    return worlds;
}

std::vector<LevelTransfer> LoadLevels(Game& game, int worldId) {
    std::vector<LevelTransfer> levels;
    game.ini.open(game.dataFile(kLevelsFile));
    for (int id = 0; game.ini.sectionExists(LevelSection(worldId, id)); ++id) {
        levels.push_back(ReadLevel(game, worldId, id));
    }
    game.ini.close();
    return levels;
}

std::optional<WorldTransfer> GetWorldTransferObj(Game& game, int worldId) {
    std::optional<WorldTransfer> world;
    game.ini.open(game.dataFile(kLevelsFile));
    if (game.ini.sectionExists(LevelSection(worldId, 0))) {
        world = ReadWorld(game, worldId);
    }
    game.ini.close();
    return world;
}

std::optional<LevelTransfer> GetLevelTransferObj(Game& game, int worldId, int levelId) {
    if (!GetWorldTransferObj(game, worldId)) {
        return std::nullopt;
    }
    std::optional<LevelTransfer> level;
    game.ini.open(game.dataFile(kLevelsFile));
    if (game.ini.sectionExists(LevelSection(worldId, levelId))) {
        level = ReadLevel(game, worldId, levelId);
    }
    game.ini.close();
    return level;
}

}  // namespace tessera
