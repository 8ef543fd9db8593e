/*
 * Decides whether a new level or world record starts unlocked or locked. A first start goes by the
 * record's number and the settings; a world added to existing progress goes by how far the world
 * before it has been solved.
 */
#include "save/ProgressRules.hpp"

#include "core/Game.hpp"
#include "save/Progress.hpp"

namespace tessera {

int InitialLevelState(Game& game, int levelId) {
    const Globals& g = game.g;
    return levelId < g.InitiallyUnlockedLevelsNumber || g.UnlockAllLevels != 0 ? kUnlocked
                                                                               : kLocked;
}

int InitialWorldState(Game& game, int worldId) {
    return worldId == 0 || game.g.UnlockAllLevels != 0 ? kUnlocked : kLocked;
}

int AddedWorldState(Game& game, int worldId) {
    // A missing record for the world before gives locked.
    const WorldProgressTransfer* previous = GameProgress_GetWorld(game, worldId - 1);
    return previous != nullptr && OpensNextWorld(game, *previous) ? kUnlocked : kLocked;
}

bool OpensNextWorld(Game& game, const WorldProgressTransfer& world) {
    int solved = GameProgress_GetCompletedLevelsNumber(game, &world);
    int levels = static_cast<int>(world.levelsProgress.size());
    // With 20 levels and a limit of 5, 15 solved levels are enough.
    return solved >= levels - game.g.MaxNotResolvedLevelsNumberToUnlockNewWorld;
}

}  // namespace tessera
