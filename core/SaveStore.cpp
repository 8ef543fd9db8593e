/*
 * Gathers from the game what saved-state code works on.
 */
#include "core/SaveStore.hpp"

#include <filesystem>

#include "core/Game.hpp"

namespace tessera {

// progress and preferences refer to the game's own pointers, so assigning a record through the
// handle replaces the game's; the handle must not outlive the game.
SaveStore::SaveStore(Game& game)
    : ini(game.ini),
      saveDir(game.config.saveDir),
      log(game.runLog),
      progress(game.g.gameProgress),
      preferences(game.g.userPreferences),
      rules{game.g.UnlockAllLevels, game.g.InitiallyUnlockedLevelsNumber,
            game.g.MaxNotResolvedLevelsNumberToUnlockNewWorld},
      currentWorldId(game.g.currentWorldId),
      currentLevelId(game.g.currentLevelId),
      content(game) {}

std::string SaveStore::file(const std::string& name) const {
    return (std::filesystem::path(saveDir) / name).string();
}

}  // namespace tessera
