/*
 * Records the solve of the game's current level in the progress tree, carries it on to the next
 * level, the world and the next world, then saves once at the end.
 */
#include "core/Game.hpp"
#include "save/Progress.hpp"
#include "save/ProgressRules.hpp"

namespace tessera {

namespace {

// Opens the first locked level from the solved one on; at most one.
void OpenNextLockedLevel(WorldProgressTransfer& world, int fromLevel) {
    auto& levels = world.levelsProgress;
    // The level id serves as a list position, so ids must run from 0 in list order. With level 2
    // just solved, 3 open and 4 locked, level 4 opens.
    for (std::size_t i = static_cast<std::size_t>(fromLevel); i < levels.size(); ++i) {
        if (levels[i]->state == kLocked) {
            levels[i]->state = kUnlocked;
            return;
        }
    }
}

}  // namespace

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
    // Counted after the level was marked, so this solve is included.
    int solved = GameProgress_GetCompletedLevelsNumber(game, world);
    if (solved == static_cast<int>(world->levelsProgress.size())) {
        world->state = kSolved;
    }
    if (OpensNextWorld(game, *world)) {
        WorldProgressTransfer* next = GameProgress_GetWorld(game, worldId + 1);
        // Only a locked world changes; one already solved must not fall back to open.
        if (next != nullptr && next->state == kLocked) {
            next->state = kUnlocked;
        }
    }
    SaveGameProgress(game);
}

}  // namespace tessera
