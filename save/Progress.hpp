#pragma once

#include <memory>
#include <vector>

#include "core/Records.hpp"
#include "core/SaveStore.hpp"
#include "core/SavedRecords.hpp"

namespace tessera {

inline constexpr const char* kProgressFile = "game_progress_new.ini";

// Builds a new progress tree from the progress file and the content; saves when it had to
// create or add records.
void LoadGameProgress(const SaveStore& save);
// Writes every record, world by world, each followed by its levels.
void SaveGameProgress(const SaveStore& save);
void InitializeGameProgress(const SaveStore& save, const std::vector<WorldTransfer>& worlds);
void UpdateGameProgress(const SaveStore& save, const std::vector<WorldTransfer>& worlds);
// The first record with that id, or null.
WorldProgressTransfer* GameProgress_GetWorld(const SaveStore& save, int worldId);
LevelProgressTransfer* GameProgress_GetLevel(const SaveStore& save, int worldId, int levelId);
// Marks the current level solved, unlocks what follows and saves (nothing on a replay).
void GameProgress_OnCurrentLevelCompleted(const SaveStore& save);
// Solved levels of one world, or of every world when `world` is null.
int GameProgress_GetCompletedLevelsNumber(const SaveStore& save,
                                          const WorldProgressTransfer* world);

// The unlocking rules.

// The state a level record gets when it is created: unlocked for the first few levels of a
// world (every level when everything is unlocked), else locked.
int InitialLevelState(const SaveStore& save, int levelId);

// The state a world record gets on a first start: the first world (every world when
// everything is unlocked) is unlocked, the others locked.
int InitialWorldState(const SaveStore& save, int worldId);

// The state of a world that the content adds to existing progress: unlocked when the world
// before it (as it stands now, so a world added just before counts) has few enough unsolved
// levels left, else locked.
int AddedWorldState(const SaveStore& save, int worldId);

// Whether a world has so few unsolved levels left that the world after it opens.
bool OpensNextWorld(const SaveStore& save, const WorldProgressTransfer& world);

}  // namespace tessera
