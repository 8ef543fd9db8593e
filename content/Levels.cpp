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

std::vector<WorldTransfer> LoadWorlds(Game& game) {
    std::vector<WorldTransfer> worlds;
    for (int id = 0; LevelFile(game).has(LevelSection(id, 0)); ++id) {
        worlds.push_back(ReadWorld(game, id));
    }
    return worlds;
}

std::vector<LevelTransfer> LoadLevels(Game& game, int worldId) {
    std::vector<LevelTransfer> levels;
    for (int id = 0; LevelFile(game).has(LevelSection(worldId, id)); ++id) {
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
