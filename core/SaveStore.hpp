#pragma once

#include <memory>
#include <string>

#include "core/ContentSource.hpp"

namespace tessera {

class Game;
class IniStorage;
class RunLog;
struct GameProgressTransfer;
struct UserPreferences;

// The settings that decide which worlds and levels are open.
struct ProgressRules {
    int unlockAllLevels = 0;
    int initiallyUnlockedLevels = 0;
    int maxUnsolvedToOpenNextWorld = 0;
};

// What the saved-state readers and writers use: the INI storage and the save folder, the log,
// the records they fill (progress and preferences), the rules that open worlds and levels, the
// level being played, and the content the progress is built from. A handle made for a call: the
// storage and records are the game's own (even through a const handle); the rules and the level
// are copied as they are when it is made.
struct SaveStore {
    // The game's own. Not explicit, so that the game's code hands a loader the game itself and
    // this is the one place that picks out what a loader may use.
    SaveStore(Game& game);  // NOLINT(google-explicit-constructor)

    // The path of a saved file of that name in the save folder.
    std::string file(const std::string& name) const;

    IniStorage& ini;
    const std::string& saveDir;
    RunLog& log;
    std::shared_ptr<GameProgressTransfer>& progress;
    std::shared_ptr<UserPreferences>& preferences;
    ProgressRules rules;
    int currentWorldId = -1;
    int currentLevelId = -1;
    ContentSource content;
};

}  // namespace tessera
