/*
 * Keeps the player's progress as a tree of worlds and their levels in the store, and applies the
 * rules that move a state from locked to unlocked to solved. Loading replaces the whole tree: a
 * first start fills it from the content, otherwise it is built from the file and repaired. A
 * solved level changes the tree and then the file. Lookups hand out plain pointers to records that
 * the tree owns, so these must not be kept across a load.
 */
#include "save/Progress.hpp"

#include <algorithm>
#include <memory>

#include "content/Content.hpp"
#include "core/RunLog.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressRepair.hpp"
#include "save/SaveFiles.hpp"

namespace tessera {

namespace {

// Makes an empty tree on first use, so callers can append at once. The tree can be replaced even
// through a const store.
GameProgressTransfer& CurrentProgress(const SaveStore& save) {
    if (save.progress == nullptr) {
        save.progress = std::make_shared<GameProgressTransfer>();
    }
    return *save.progress;
}

// A new world record with a record for every level that the content gives the world.
WorldProgressRef CreateWorldRecord(const SaveStore& save, int worldId, int state) {
    auto world = std::make_shared<WorldProgressTransfer>();
    world->worldId = worldId;
    world->state = state;
    for (const LevelTransfer& content : LoadLevels(save.content, worldId)) {
        auto level = std::make_shared<LevelProgressTransfer>();
        level->levelId = content.levelId;
        level->state = InitialLevelState(save, content.levelId);
        world->levelsProgress.push_back(std::move(level));
    }
    return world;
}

// Opens the first locked level from the solved one on; at most one.
void OpenNextLockedLevel(WorldProgressTransfer& world, int fromLevel) {
    auto& levels = world.levelsProgress;
    // Starts at the position equal to the solved level's id, which relies on ids running from 0 in
    // list order. An id past the end opens nothing.
    for (std::size_t i = static_cast<std::size_t>(fromLevel); i < levels.size(); ++i) {
        if (levels[i]->state == kLocked) {
            levels[i]->state = kUnlocked;
            return;
        }
    }
}

}  // namespace

int InitialLevelState(const SaveStore& save, int levelId) {
    const ProgressRules& rules = save.rules;
    // The condition groups as (low id or everything unlocked). With a setting of 3, levels 0, 1
    // and 2 start open and level 3 locked.
    return levelId < rules.initiallyUnlockedLevels || rules.unlockAllLevels != 0 ? kUnlocked
                                                                                 : kLocked;
}

int InitialWorldState(const SaveStore& save, int worldId) {
    return worldId == 0 || save.rules.unlockAllLevels != 0 ? kUnlocked : kLocked;
}

int AddedWorldState(const SaveStore& save, int worldId) {
    // World 0, or a world whose predecessor has no record, finds nothing here and stays locked.
    const WorldProgressTransfer* previous = GameProgress_GetWorld(save, worldId - 1);
    return previous != nullptr && OpensNextWorld(save, *previous) ? kUnlocked : kLocked;
}

bool OpensNextWorld(const SaveStore& save, const WorldProgressTransfer& world) {
    int solved = GameProgress_GetCompletedLevelsNumber(save, &world);
    int levels = static_cast<int>(world.levelsProgress.size());
    // With 20 levels and 3 allowed unsolved, the 17th solve is enough. A world with no more levels
    // than the allowance passes with nothing solved, so callers that need a real solve must check
    // for one themselves.
    return solved >= levels - save.rules.maxUnsolvedToOpenNextWorld;
}

WorldProgressTransfer* GameProgress_GetWorld(const SaveStore& save, int worldId) {
    if (save.progress == nullptr) {
        return nullptr;
    }
    for (const WorldProgressRef& world : save.progress->worldsProgress) {
        if (world->worldId == worldId) {
            return world.get();
        }
    }
    return nullptr;
}

LevelProgressTransfer* GameProgress_GetLevel(const SaveStore& save, int worldId, int levelId) {
    // Level ids repeat from world to world, so the world has to be found first.
    WorldProgressTransfer* world = GameProgress_GetWorld(save, worldId);
    if (world == nullptr) {
        return nullptr;
    }
    for (const auto& level : world->levelsProgress) {
        if (level->levelId == levelId) {
            return level.get();
        }
    }
    return nullptr;
}

int GameProgress_GetCompletedLevelsNumber(const SaveStore& save,
                                          const WorldProgressTransfer* world) {
    auto solvedIn = [](const WorldProgressTransfer& w) {
        return static_cast<int>(std::count_if(w.levelsProgress.begin(), w.levelsProgress.end(),
                                              [](const auto& l) { return l->state == kSolved; }));
    };
    // A null world means the whole tree, so a failed lookup passed on unchecked would give the
    // total of all worlds rather than 0.
    if (world != nullptr) {
        return solvedIn(*world);
    }
    int solved = 0;
    if (save.progress != nullptr) {
        for (const WorldProgressRef& w : save.progress->worldsProgress) {
            solved += solvedIn(*w);
        }
    }
    return solved;
}

// Appends without looking for existing records, so the tree should be empty, as it is when loading
// calls this. A second call would duplicate every world.
void InitializeGameProgress(const SaveStore& save, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(save);
    for (const WorldTransfer& content : worlds) {
        progress.worldsProgress.push_back(
            CreateWorldRecord(save, content.worldId, InitialWorldState(save, content.worldId)));
    }
    SaveGameProgress(save);
}

void UpdateGameProgress(const SaveStore& save, const std::vector<WorldTransfer>& worlds) {
    GameProgressTransfer& progress = CurrentProgress(save);
    for (const WorldTransfer& content : worlds) {
        // A world that has a record is skipped whole: levels the content has since added to it get
        // no record here.
        if (GameProgress_GetWorld(save, content.worldId) != nullptr) {
            continue;
        }
        // Judged before this world is appended but after earlier additions: if worlds 4 and 5 are
        // both new, 5 is judged by the fresh record of 4.
        int state = AddedWorldState(save, content.worldId);
        progress.worldsProgress.push_back(CreateWorldRecord(save, content.worldId, state));
    }
    SaveGameProgress(save);
}

void LoadGameProgress(const SaveStore& save) {
    // The tree must exist and be empty before the builder or the first-start code appends to it.
    save.progress = std::make_shared<GameProgressTransfer>();
    SaveFileNotes notes;
    // The storage holds one file at a time: the progress file is closed again before the
    // content is read.
    SavedProgress saved = ReadProgressFile(save, notes);
    std::vector<WorldTransfer> worlds = LoadWorlds(save.content);
    if (!saved.holdsRecords()) {
        // A first start. A file that cannot be read is left as it is: the storage does not
        // save over it, and the game plays on from this.
        notes.report(save, kProgressFile);
        InitializeGameProgress(save, worlds);
        return;
    }
    bool created = BuildProgress(save, saved, worlds, notes);
    RepairProgress(save, notes);
    // The damaged file is copied aside before the repaired tree replaces it.
    notes.report(save, kProgressFile);
    // A file that needed no new record and raised no note is not written again.
    if (created || !notes.empty()) {
        SaveGameProgress(save);
    }
}

void GameProgress_OnCurrentLevelCompleted(const SaveStore& save) {
    int worldId = save.currentWorldId;
    int levelId = save.currentLevelId;
    WorldProgressTransfer* world = GameProgress_GetWorld(save, worldId);
    LevelProgressTransfer* level = GameProgress_GetLevel(save, worldId, levelId);
    if (world == nullptr || level == nullptr) {
        save.log.writeOnce("No progress record for world " + std::to_string(worldId) + ", level " +
                           std::to_string(levelId) + "; the solve is not saved");
        return;
    }
    // Returning here keeps a replay from opening one more level each time.
    if (level->state == kSolved) {
        return;
    }
    level->state = kSolved;
    OpenNextLockedLevel(*world, levelId);
    int solved = GameProgress_GetCompletedLevelsNumber(save, world);
    if (solved == static_cast<int>(world->levelsProgress.size())) {
        world->state = kSolved;
    }
    // Apart from the check for a fully solved world, since it can come true earlier: with 10
    // levels and 2 allowed unsolved, the 8th solve opens the next world and the 10th marks this
    // one solved.
    if (OpensNextWorld(save, *world)) {
        WorldProgressTransfer* next = GameProgress_GetWorld(save, worldId + 1);
        // A world already open or solved keeps its state.
        if (next != nullptr && next->state == kLocked) {
            next->state = kUnlocked;
        }
    }
    SaveGameProgress(save);
}

}  // namespace tessera
