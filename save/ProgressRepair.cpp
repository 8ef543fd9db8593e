#include "save/ProgressRepair.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "save/Progress.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressRules.hpp"
#include "save/SaveFileNotes.hpp"
#include "startup/Game.hpp"

namespace tessera {

namespace {

bool InContent(const std::vector<WorldTransfer>& worlds, int worldId) {
    return std::any_of(worlds.begin(), worlds.end(),
                       [worldId](const WorldTransfer& w) { return w.worldId == worldId; });
}

bool AddLevels(Game& game, WorldProgressTransfer& world) {
    auto& levels = world.levelsProgress;
    int contentLevels = static_cast<int>(LoadLevels(game, world.worldId).size());
    bool added = false;
    for (int levelId = static_cast<int>(levels.size()); levelId < contentLevels; ++levelId) {
        auto level = std::make_shared<LevelProgressTransfer>();
        level->levelId = levelId;
        level->state = InitialLevelState(game, levelId);
        if (!levels.empty() && levels.back()->state == kSolved) {
            level->state = kUnlocked;
        }
        levels.push_back(std::move(level));
        added = true;
    }
    return added;
}

void OpenLevelsAfterSolved(WorldProgressTransfer& world, SaveFileNotes& notes) {
    auto& levels = world.levelsProgress;
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (levels[i - 1]->state == kSolved && levels[i]->state == kLocked) {
            levels[i]->state = kUnlocked;
            notes.add(LevelProgressSection(world.worldId, levels[i]->levelId) +
                      " opened: the level before it is solved");
        }
    }
}

void SolveWorldWithAllLevelsSolved(Game& game, WorldProgressTransfer& world, SaveFileNotes& notes) {
    int levels = static_cast<int>(world.levelsProgress.size());
    if (levels > 0 && world.state != kSolved &&
        GameProgress_GetCompletedLevelsNumber(game, &world) == levels) {
        world.state = kSolved;
        notes.add(WorldProgressSection(world.worldId) + " solved: all its levels are solved");
    }
}

std::string WhyWorldOpens(Game& game, const WorldProgressTransfer& world) {
    if (world.worldId == 0) {
        return "the first world is always open";
    }
    if (GameProgress_GetCompletedLevelsNumber(game, &world) > 0) {
        return "it has solved levels";
    }
    const WorldProgressTransfer* previous = GameProgress_GetWorld(game, world.worldId - 1);
    // As in play: the world before opens this one at a solve that leaves few enough unsolved.
    if (previous != nullptr && GameProgress_GetCompletedLevelsNumber(game, previous) > 0 &&
        OpensNextWorld(game, *previous)) {
        return "the world before it is nearly solved";
    }
    return "";
}

void OpenWorldIfDue(Game& game, WorldProgressTransfer& world, SaveFileNotes& notes) {
    if (world.state != kLocked) {
        return;
    }
    std::string why = WhyWorldOpens(game, world);
    if (!why.empty()) {
        world.state = kUnlocked;
        notes.add(WorldProgressSection(world.worldId) + " opened: " + why);
    }
}

}  // namespace

bool AddContentLevels(Game& game, const std::vector<WorldTransfer>& worlds) {
    bool added = false;
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        if (InContent(worlds, world->worldId)) {
            added = AddLevels(game, *world) || added;
        }
    }
    return added;
}

void RepairProgress(Game& game, SaveFileNotes& notes) {
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        OpenLevelsAfterSolved(*world, notes);
        SolveWorldWithAllLevelsSolved(game, *world, notes);
    }
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        OpenWorldIfDue(game, *world, notes);
    }
}

}  // namespace tessera
