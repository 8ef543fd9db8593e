#include <memory>

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "save/Progress.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressFromFile.hpp"
#include "save/ProgressRepair.hpp"
#include "save/SaveFileNotes.hpp"

namespace tessera {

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

}  // namespace tessera
