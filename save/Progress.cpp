#include "save/Progress.hpp"

#include <algorithm>
#include <memory>

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressRepair.hpp"
#include "save/SaveFiles.hpp"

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

// Opens the first locked level from the solved one on; at most one.
void OpenNextLockedLevel(WorldProgressTransfer& world, int fromLevel) {
    auto& levels = world.levelsProgress;
    for (std::size_t i = static_cast<std::size_t>(fromLevel); i < levels.size(); ++i) {
        if (levels[i]->state == kLocked) {
            levels[i]->state = kUnlocked;
            return;
        }
    }
}

}  // namespace

int InitialLevelState(Game& game, int levelId) {
    const Globals& g = game.g;
    return levelId < g.InitiallyUnlockedLevelsNumber || g.UnlockAllLevels != 0 ? kUnlocked
                                                                               : kLocked;
}

int InitialWorldState(Game& game, int worldId) {
    return worldId == 0 || game.g.UnlockAllLevels != 0 ? kUnlocked : kLocked;
}

int AddedWorldState(Game& game, int worldId) {
    const WorldProgressTransfer* previous = GameProgress_GetWorld(game, worldId - 1);
    return previous != nullptr && OpensNextWorld(game, *previous) ? kUnlocked : kLocked;
}

bool OpensNextWorld(Game& game, const WorldProgressTransfer& world) {
    int solved = GameProgress_GetCompletedLevelsNumber(game, &world);
    int levels = static_cast<int>(world.levelsProgress.size());
    return solved >= levels - game.g.MaxNotResolvedLevelsNumberToUnlockNewWorld;
}

WorldProgressTransfer* GameProgress_GetWorld(Game& game, int worldId) {
    if (game.g.gameProgress == nullptr) {
        return nullptr;
    }
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        if (world->worldId == worldId) {
            return world.get();
        }
    }
    return nullptr;
}

LevelProgressTransfer* GameProgress_GetLevel(Game& game, int worldId, int levelId) {
    WorldProgressTransfer* world = GameProgress_GetWorld(game, worldId);
    if (world == nullptr) {
        return nullptr;
    }
    for (const auto& level : world->levelsProgress) {
        if (level->levelId == levelId) {
            return level.get();
        }
    }
    return nullptr;
}

int GameProgress_GetCompletedLevelsNumber(Game& game, const WorldProgressTransfer* world) {
    auto solvedIn = [](const WorldProgressTransfer& w) {
        return static_cast<int>(std::count_if(w.levelsProgress.begin(), w.levelsProgress.end(),
                                              [](const auto& l) { return l->state == kSolved; }));
    };
    if (world != nullptr) {
        return solvedIn(*world);
    }
    int solved = 0;
    if (game.g.gameProgress != nullptr) {
        for (const WorldProgressRef& w : game.g.gameProgress->worldsProgress) {
            solved += solvedIn(*w);
        }
    }
    return solved;
}

void InitializeGameProgress(Game& game, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(game);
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
        int state = AddedWorldState(game, content.worldId);
        progress.worldsProgress.push_back(CreateWorldRecord(game, content.worldId, state));
    }
    SaveGameProgress(game);
}

void LoadGameProgress(Game& game) {
    game.g.gameProgress = std::make_shared<GameProgressTransfer>();
    SaveFileNotes notes;
    // The storage holds one file at a time: the progress file is closed again before the
    // content is read.
    SavedProgress saved = ReadProgressFile(game, notes);
    std::vector<WorldTransfer> worlds = LoadWorlds(game);
    if (!saved.holdsRecords()) {
        // A first start. A file that cannot be read is left as it is: the storage does not
        // save over it, and the game plays on from this.
        notes.report(game, kProgressFile);
        InitializeGameProgress(game, worlds);
        return;
    }
    bool created = BuildProgress(game, saved, worlds, notes);
    RepairProgress(game, notes);
    // The damaged file is copied aside before the repaired tree replaces it.
    notes.report(game, kProgressFile);
    if (created || !notes.empty()) {
        SaveGameProgress(game);
    }
}

void GameProgress_OnCurrentLevelCompleted(Game& game) {
    int worldId = game.g.currentWorldId;
    int levelId = game.g.currentLevelId;
    WorldProgressTransfer* world = GameProgress_GetWorld(game, worldId);
    LevelProgressTransfer* level = GameProgress_GetLevel(game, worldId, levelId);
    if (world == nullptr || level == nullptr) {
        game.logOnce("No progress record for world " + std::to_string(worldId) + ", level " +
                     std::to_string(levelId) + "; the solve is not saved");
        return;
    }
    if (level->state == kSolved) {
        return;
    }
    level->state = kSolved;
    OpenNextLockedLevel(*world, levelId);
    int solved = GameProgress_GetCompletedLevelsNumber(game, world);
    if (solved == static_cast<int>(world->levelsProgress.size())) {
        world->state = kSolved;
    }
    if (OpensNextWorld(game, *world)) {
        WorldProgressTransfer* next = GameProgress_GetWorld(game, worldId + 1);
        if (next != nullptr && next->state == kLocked) {
            next->state = kUnlocked;
        }
    }
    SaveGameProgress(game);
}

}  // namespace tessera
