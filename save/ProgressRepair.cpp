#include "save/ProgressRepair.hpp"

#include <string>

#include "core/Game.hpp"
#include "save/Progress.hpp"
#include "save/ProgressFile.hpp"
#include "save/ProgressRules.hpp"
#include "save/SaveFileNotes.hpp"

namespace tessera {

namespace {

// Why play would have opened a locked level, or nothing.
const char* WhyLevelOpens(Game& game, const WorldProgressTransfer& world, std::size_t i) {
    const auto& levels = world.levelsProgress;
    if (InitialLevelState(game, levels[i]->levelId) != kLocked) {
        return "it is open from the start";
    }
    if (i > 0 && levels[i - 1]->state == kSolved) {
        return "the level before it is solved";
    }
    return nullptr;
}

void OpenLevelsThatPlayOpens(Game& game, WorldProgressTransfer& world, SaveFileNotes& notes) {
    auto& levels = world.levelsProgress;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const char* why = levels[i]->state == kLocked ? WhyLevelOpens(game, world, i) : nullptr;
        if (why != nullptr) {
            levels[i]->state = kUnlocked;
            notes.add(LevelProgressSection(world.worldId, levels[i]->levelId) + " opened: " + why);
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

void RepairProgress(Game& game, SaveFileNotes& notes) {
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        OpenLevelsThatPlayOpens(game, *world, notes);
        SolveWorldWithAllLevelsSolved(game, *world, notes);
    }
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        OpenWorldIfDue(game, *world, notes);
    }
}

}  // namespace tessera
