/*
 * Has temporary files left in the save folder removed and logs their names in one line. The names
 * it passes on are those of the progress file, the preferences file and their damaged copies.
 */
#include "save/SaveFolder.hpp"

#include <string>
#include <vector>

#include "core/Game.hpp"
#include "runtime/AtomicFile.hpp"
#include "runtime/Runtime.hpp"
#include "save/Progress.hpp"
#include "save/SaveFileNotes.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

void RemoveLeftoverTemporaryFiles(Game& game) {
    std::vector<std::string> ours;
    for (std::string name : {kProgressFile, kPreferencesFile}) {
        ours.push_back(name);
        ours.push_back(name + kDamagedCopySuffix);
    }
    std::vector<std::string> removed = RemoveTemporaryFiles(game.config.saveDir, ours);
    // A folder with no leftovers adds nothing to the log.
    if (removed.empty()) {
        return;
    }
    std::string line = "Removed " + std::to_string(removed.size()) +
                       " temporary file(s) left by interrupted saves:";
    for (const std::string& name : removed) {
        line += " " + name;
    }
    game.rt.log().write(line);
}

}  // namespace tessera
