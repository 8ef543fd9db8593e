#pragma once

#include <memory>
#include <vector>

#include "core/Records.hpp"
#include "core/SavedRecords.hpp"

namespace tessera {

class Game;

inline constexpr const char* kProgressFile = "game_progress_new.ini";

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

// The unlocking rules.

// The state a level record gets when it is created: unlocked for the first few levels of a
// world (every level when everything is unlocked), else locked.
int InitialLevelState(Game& game, int levelId);

// The state a world record gets on a first start: the first world (every world when
// everything is unlocked) is unlocked, the others locked.
int InitialWorldState(Game& game, int worldId);

// The state of a world that the content adds to existing progress: unlocked when the world
// before it (as it stands now, so a world added just before counts) has few enough unsolved
// levels left, else locked.
int AddedWorldState(Game& game, int worldId);

// Whether a world has so few unsolved levels left that the world after it opens.
bool OpensNextWorld(Game& game, const WorldProgressTransfer& world);

}  // namespace tessera
