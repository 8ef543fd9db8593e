#include "content/Content.hpp"
#include "content/LevelReading.hpp"
#include "content/SectionNames.hpp"
#include "core/ContentFiles.hpp"
#include "core/Game.hpp"

namespace tessera {

namespace {

const ContentFile& LevelFile(Game& game) {
    return game.content().file(kLevelsFile);
}

}  // namespace

int CountWorlds(const ContentFile& levelFile) {
    int count = 0;
    while (levelFile.has(LevelSection(count, 0))) {
        ++count;
    }
    return count;
}

int CountLevels(const ContentFile& levelFile, int worldId) {
    int count = 0;
    while (levelFile.has(LevelSection(worldId, count))) {
        ++count;
    }
    return count;
}

std::vector<WorldTransfer> LoadWorlds(Game& game) {
    std::vector<WorldTransfer> worlds;
    int count = CountWorlds(LevelFile(game));
    for (int id = 0; id < count; ++id) {
        worlds.push_back(ReadWorld(game, id));
    }
    return worlds;
}

std::vector<LevelTransfer> LoadLevels(Game& game, int worldId) {
    std::vector<LevelTransfer> levels;
    int count = CountLevels(LevelFile(game), worldId);
    for (int id = 0; id < count; ++id) {
        levels.push_back(ReadLevel(game, worldId, id));
    }
    return levels;
}

std::optional<WorldTransfer> GetWorldTransferObj(Game& game, int worldId) {
    if (!LevelFile(game).has(LevelSection(worldId, 0))) {
        return std::nullopt;
    }
    return ReadWorld(game, worldId);
}

std::optional<LevelTransfer> GetLevelTransferObj(Game& game, int worldId, int levelId) {
    if (!GetWorldTransferObj(game, worldId) ||
        !LevelFile(game).has(LevelSection(worldId, levelId))) {
        return std::nullopt;
    }
    return ReadLevel(game, worldId, levelId);
}

}  // namespace tessera
