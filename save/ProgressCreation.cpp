/*
 * Creates progress records from the content, either for every world on a first start or just for
 * worlds the tree lacks, and saves the file once after the last one. The tree is made on demand,
 * and the records are appended in content order.
 */
#include <memory>

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "save/Progress.hpp"
#include "save/ProgressRules.hpp"

namespace tessera {

namespace {

GameProgressTransfer& CurrentProgress(Game& game) {
    if (game.g.gameProgress == nullptr) {
        game.g.gameProgress = std::make_shared<GameProgressTransfer>();
    }
    return *game.g.gameProgress;
}

// A new world record with a record for every level that the content gives the world.
WorldProgressRef CreateWorldRecord(Game& game, int worldId, int state) {
    auto world = std::make_shared<WorldProgressTransfer>();
    world->worldId = worldId;
    world->state = state;
    for (const LevelTransfer& content : LoadLevels(game, worldId)) {
        auto level = std::make_shared<LevelProgressTransfer>();
        level->levelId = content.levelId;
        level->state = InitialLevelState(game, content.levelId);
        world->levelsProgress.push_back(std::move(level));
    }
    return world;
}

}  // namespace

void InitializeGameProgress(Game& game, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(game);
    // No check for existing records: a tree that already holds these worlds would get each twice.
    for (const WorldTransfer& content : worlds) {
        progress.worldsProgress.push_back(
            CreateWorldRecord(game, content.worldId, InitialWorldState(game, content.worldId)));
    }
    SaveGameProgress(game);
}

void UpdateGameProgress(Game& game, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(game);
    for (const WorldTransfer& content : worlds) {
        if (GameProgress_GetWorld(game, content.worldId) != nullptr) {
            continue;
        }
        // Taken before the append, with worlds added earlier in this loop already in the tree, so
        // a new world can be judged by another new one.
        int state = AddedWorldState(game, content.worldId);
        progress.worldsProgress.push_back(CreateWorldRecord(game, content.worldId, state));
    }
    SaveGameProgress(game);
}

}  // namespace tessera
