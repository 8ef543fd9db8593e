#include <memory>

#include "content/Content.hpp"
#include "save/Progress.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressRepair.hpp"
#include "save/SaveFileNotes.hpp"
#include "startup/Game.hpp"

namespace tessera {

void LoadGameProgress(Game& game) {
    game.g.gameProgress = std::make_shared<GameProgressTransfer>();
    SaveFileNotes notes;
    // The storage holds one file at a time: the progress file is closed again before the
    // content is read.
    ReadProgressFile(game, *game.g.gameProgress, notes);
    std::vector<WorldTransfer> worlds = LoadWorlds(game);
    auto& read = game.g.gameProgress->worldsProgress;
    if (read.empty()) {
        notes.report(game, kProgressFile);
        InitializeGameProgress(game, worlds);
        return;
    }
    bool levelsAdded = AddContentLevels(game, worlds);
    RepairProgress(game, notes);
    notes.report(game, kProgressFile);
    if (read.size() < worlds.size()) {
        UpdateGameProgress(game, worlds);
    } else if (levelsAdded) {
        SaveGameProgress(game);
    }
}

}  // namespace tessera
