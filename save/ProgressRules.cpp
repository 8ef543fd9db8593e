#include "save/ProgressRules.hpp"

#include "save/Progress.hpp"
#include "startup/Game.hpp"

namespace tessera {

int InitialLevelState(Game& game, int levelId) {
    const Globals& g = game.g;
    return levelId < g.InitiallyUnlockedLevelsNumber || g.UnlockAllLevels != 0 ? kUnlocked
                                                                               : kLocked;
}

bool OpensNextWorld(Game& game, const WorldProgressTransfer& world) {
    int solved = GameProgress_GetCompletedLevelsNumber(game, &world);
    int levels = static_cast<int>(world.levelsProgress.size());
    return solved >= levels - game.g.MaxNotResolvedLevelsNumberToUnlockNewWorld;
}

}  // namespace tessera
