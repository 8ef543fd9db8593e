#pragma once

#include <memory>
#include <vector>

#include "content/Records.hpp"

namespace tessera {

class Game;

inline constexpr const char* kProgressFile = "game_progress_new.ini";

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

// Builds a new progress tree from the progress file and the content; saves when it had to
// create or add records.
void LoadGameProgress(Game& game);
// Writes every record, world by world, each followed by its levels.
void SaveGameProgress(Game& game);
void InitializeGameProgress(Game& game, const std::vector<WorldTransfer>& worlds);
void UpdateGameProgress(Game& game, const std::vector<WorldTransfer>& worlds);
// The first record with that id, or null.
WorldProgressTransfer* GameProgress_GetWorld(Game& game, int worldId);
LevelProgressTransfer* GameProgress_GetLevel(Game& game, int worldId, int levelId);
// Marks the current level solved, unlocks what follows and saves (nothing on a replay).
void GameProgress_OnCurrentLevelCompleted(Game& game);
// Solved levels of one world, or of every world when `world` is null.
int GameProgress_GetCompletedLevelsNumber(Game& game, const WorldProgressTransfer* world);

}  // namespace tessera
