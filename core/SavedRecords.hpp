#pragma once

#include <memory>
#include <vector>

#include "runtime/IniNumber.hpp"

namespace tessera {

// The saved state's records, shared by the subsystems: the progress tree and the player's
// preferences. They are read and written by save/.

// Progress states of worlds and levels.
inline constexpr int kLocked = 0;
inline constexpr int kUnlocked = 1;
inline constexpr int kSolved = 2;

struct LevelProgressTransfer {
    int levelId = -1;
    int state = kLocked;
};

struct WorldProgressTransfer {
    int worldId = -1;
    int state = kLocked;
    std::vector<std::shared_ptr<LevelProgressTransfer>> levelsProgress;
};
using WorldProgressRef = std::shared_ptr<WorldProgressTransfer>;

struct GameProgressTransfer {
    std::vector<WorldProgressRef> worldsProgress;
};

// The player's preferences, saved to the preferences file.
struct UserPreferences {
    int sound = 0;
    // Carried for the world selection page and written back exactly as it was read.
    IniNumber world_selection_page_current_pivot_site_id;
    int game_rated = 0;
};

}  // namespace tessera
