/*
 * Finds world and level records by id and counts solved levels, all by plain scans of the game's
 * progress tree. The pointers returned belong to the tree and last only as long as its records.
 */
#include <algorithm>

#include "core/Game.hpp"
#include "save/Progress.hpp"

namespace tessera {

WorldProgressTransfer* GameProgress_GetWorld(Game& game, int worldId) {
    // Before a tree exists, lookups find nothing and the count is 0.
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
    // Level ids are unique only within a world, so the world comes first.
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
    // Check a looked-up world before passing it: null counts every world.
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

}  // namespace tessera
