// Stand-ins until saved progress and preferences are built.
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"
#include "startup/Install.hpp"

namespace tessera {

// Creates no record, so progress that the caller has just reset stays empty.
void LoadGameProgress(Game&) {}
void SaveGameProgress(Game&) {}
void InitializeGameProgress(Game&, const std::vector<WorldTransfer>&) {}
void UpdateGameProgress(Game&, const std::vector<WorldTransfer>&) {}
// Callers have to cope with null for every world; AddedWorldState, for one, answers locked.
WorldProgressTransfer* GameProgress_GetWorld(Game&, int) {
    return nullptr;
}
LevelProgressTransfer* GameProgress_GetLevel(Game&, int, int) {
    return nullptr;
}
void GameProgress_OnCurrentLevelCompleted(Game&) {}
// With none solved, OpensNextWorld holds just for worlds with no more levels than the unsolved
// limit.
int GameProgress_GetCompletedLevelsNumber(Game&, const WorldProgressTransfer*) {
    return 0;
}
void LoadUserPreferences(Game&) {}
void SaveUserPreferences(Game&) {}
void PlaySound(Game&, int) {}
void ClearData(Game&) {}
void RegisterSaveTypes(Game&) {}

}  // namespace tessera
