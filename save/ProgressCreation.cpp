#include <memory>

#include "content/Content.hpp"
#include "save/Progress.hpp"
#include "save/ProgressRules.hpp"
#include "startup/Game.hpp"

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

// A world added to existing progress opens when the world before it (as it stands now, so a
// world added just before counts) has few enough unsolved levels left.
int AddedWorldState(Game& game, int worldId) {
    const WorldProgressTransfer* previous = GameProgress_GetWorld(game, worldId - 1);
    return previous != nullptr && OpensNextWorld(game, *previous) ? kUnlocked : kLocked;
}

}  // namespace

void InitializeGameProgress(Game& game, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(game);
    for (const WorldTransfer& content : worlds) {
        bool open = content.worldId == 0 || game.g.UnlockAllLevels != 0;
        progress.worldsProgress.push_back(
            CreateWorldRecord(game, content.worldId, open ? kUnlocked : kLocked));
    }
    SaveGameProgress(game);
}

void UpdateGameProgress(Game& game, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(game);
    for (const WorldTransfer& content : worlds) {
        if (GameProgress_GetWorld(game, content.worldId) != nullptr) {
            continue;
        }
        int state = AddedWorldState(game, content.worldId);
        progress.worldsProgress.push_back(CreateWorldRecord(game, content.worldId, state));
    }
    SaveGameProgress(game);
}

}  // namespace tessera
