/*
 * Makes a complete, playable tree out of whatever the progress file held. The build step lays out
 * worlds and levels with ids from 0 without gaps, taking states from the file where it has them
 * and creating the others. The repair step then raises states that play would have raised, and
 * lowers none. The build appends to the store's tree, which must already exist and be empty, and
 * repair must follow it. Each departure from the file is noted, except for records that merely
 * extend it.
 */
#include "save/ProgressRepair.hpp"

#include <memory>
#include <string>

#include "content/Content.hpp"
#include "save/Progress.hpp"
#include "save/ProgressFile.hpp"
#include "save/SaveFiles.hpp"

namespace tessera {

namespace {

const char* StateName(int state) {
    return state == kSolved ? "solved" : state == kUnlocked ? "open" : "locked";
}

// The content's count, extended by levels of the file that follow on directly. With 10 levels in
// the content and 10, 11 and 13 in the file, the count is 12 and level 13 is left out. A world
// beyond the content starts from 0 and keeps just its unbroken run.
int LevelCount(const SaveStore& save, const SavedProgress& saved, int worldId, int contentWorlds) {
    int count =
        worldId < contentWorlds ? static_cast<int>(LoadLevels(save.content, worldId).size()) : 0;
    auto it = saved.levels.find(worldId);
    while (it != saved.levels.end() && it->second.count(count) != 0) {
        ++count;
    }
    return count;
}

// A level that the file lacks: as on a first start, and open after a solved level, since
// solving that level would have opened it.
int CreatedLevelState(const SaveStore& save, const WorldProgressTransfer& world, int levelId) {
    const auto& levels = world.levelsProgress;
    // Looks at the last record added, so levels must be added in id order. After a solved level 9,
    // a new level 10 is open, but a new level 11 is not, unless it is open from the start.
    bool afterSolved = !levels.empty() && levels.back()->state == kSolved;
    return afterSolved ? kUnlocked : InitialLevelState(save, levelId);
}

// Working state of one build: it refers to the caller's objects and must not outlive the call.
struct Builder {
    const SaveStore& save;
    const SavedProgress& saved;
    SaveFileNotes& notes;
    int contentWorlds = 0;
    bool created = false;

    void addLevels(WorldProgressTransfer& world, int count) {
        auto found = saved.levels.find(world.worldId);
        int highest = saved.highestLevel(world.worldId);
        for (int levelId = 0; levelId < count; ++levelId) {
            auto level = std::make_shared<LevelProgressTransfer>();
            level->levelId = levelId;
            if (found != saved.levels.end() && found->second.count(levelId) != 0) {
                level->state = found->second.at(levelId);
            } else {
                level->state = CreatedLevelState(save, world, levelId);
                created = true;
                // Below the file's highest level, a missing one is a gap worth a note. Past it,
                // the content has simply grown: with levels 0 to 9 in the file and 12 in the
                // content, 10 and 11 are created silently, and the flag alone causes the save.
                if (levelId < highest) {
                    notes.add(LevelProgressSection(world.worldId, levelId) +
                              " was missing, created " + StateName(level->state));
                }
            }
            world.levelsProgress.push_back(std::move(level));
        }
    }

    // Three cases: the file's own state, a world newer than anything in the file, or a gap. A new
    // world depends on the one before it, which must already be in the tree. A gap gets the
    // first-start state and a note, and the repair may still open it.
    int worldState(int worldId) {
        auto found = saved.worlds.find(worldId);
        if (found != saved.worlds.end()) {
            return found->second;
        }
        created = true;
        if (worldId > saved.highestWorld()) {
            return AddedWorldState(save, worldId);
        }
        int state = InitialWorldState(save, worldId);
        notes.add(WorldProgressSection(worldId) + " was missing, created " + StateName(state));
        return state;
    }

    void addWorld(int worldId) {
        auto world = std::make_shared<WorldProgressTransfer>();
        world->worldId = worldId;
        addLevels(*world, LevelCount(save, saved, worldId, contentWorlds));
        // Its levels first: a world added by the content opens by the world before it.
        world->state = worldState(worldId);
        save.progress->worldsProgress.push_back(std::move(world));
    }

    // Runs after all worlds are added, since it compares the file with the finished tree.
    void noteLeftOut(int worldCount) {
        for (const auto& [worldId, state] : saved.worlds) {
            if (worldId >= worldCount) {
                notes.add(WorldProgressSection(worldId) + " left out: it follows a gap");
            }
        }
        for (const auto& [worldId, levels] : saved.levels) {
            const WorldProgressTransfer* world = GameProgress_GetWorld(save, worldId);
            // Kept levels have ids from 0 to this number less one. A world that was left out keeps
            // 0, so each of its levels is noted.
            int kept = world != nullptr ? static_cast<int>(world->levelsProgress.size()) : 0;
            for (const auto& [levelId, state] : levels) {
                if (levelId >= kept) {
                    notes.add(LevelProgressSection(worldId, levelId) +
                              " left out: it follows a gap");
                }
            }
        }
        for (const std::string& section : saved.otherSections) {
            notes.add("[" + section + "] left out: not a progress record");
        }
    }
};

// Why play would have opened a locked level, or nothing.
const char* WhyLevelOpens(const SaveStore& save, const WorldProgressTransfer& world,
                          std::size_t i) {
    const auto& levels = world.levelsProgress;
    // Tested before the neighbour, so level 0, which has none, can still open.
    if (InitialLevelState(save, levels[i]->levelId) != kLocked) {
        return "it is open from the start";
    }
    if (i > 0 && levels[i - 1]->state == kSolved) {
        return "the level before it is solved";
    }
    return nullptr;
}

void OpenLevelsThatPlayOpens(const SaveStore& save, WorldProgressTransfer& world,
                             SaveFileNotes& notes) {
    auto& levels = world.levelsProgress;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Opening a level does not solve it, so nothing cascades: solved, locked, locked becomes
        // solved, open, locked.
        const char* why = levels[i]->state == kLocked ? WhyLevelOpens(save, world, i) : nullptr;
        if (why != nullptr) {
            levels[i]->state = kUnlocked;
            notes.add(LevelProgressSection(world.worldId, levels[i]->levelId) + " opened: " + why);
        }
    }
}

void SolveWorldWithAllLevelsSolved(const SaveStore& save, WorldProgressTransfer& world,
                                   SaveFileNotes& notes) {
    int levels = static_cast<int>(world.levelsProgress.size());
    // Without the test for levels, an empty world would count as solved, since 0 of 0 are.
    if (levels > 0 && world.state != kSolved &&
        GameProgress_GetCompletedLevelsNumber(save, &world) == levels) {
        world.state = kSolved;
        notes.add(WorldProgressSection(world.worldId) + " solved: all its levels are solved");
    }
}

// The first reason that applies becomes the text of the note; an empty string means the world
// stays locked.
std::string WhyWorldOpens(const SaveStore& save, const WorldProgressTransfer& world) {
    if (world.worldId == 0) {
        return "the first world is always open";
    }
    if (GameProgress_GetCompletedLevelsNumber(save, &world) > 0) {
        return "it has solved levels";
    }
    // The test for at least one solve matters for small worlds: one with 3 levels and 3 allowed
    // unsolved would otherwise open the next with nothing solved.
    const WorldProgressTransfer* previous = GameProgress_GetWorld(save, world.worldId - 1);
    // As in play: the world before opens this one at a solve that leaves few enough unsolved.
    if (previous != nullptr && GameProgress_GetCompletedLevelsNumber(save, previous) > 0 &&
        OpensNextWorld(save, *previous)) {
        return "the world before it is nearly solved";
    }
    return "";
}

void OpenWorldIfDue(const SaveStore& save, WorldProgressTransfer& world, SaveFileNotes& notes) {
    if (world.state != kLocked) {
        return;
    }
    std::string why = WhyWorldOpens(save, world);
    if (!why.empty()) {
        world.state = kUnlocked;
        notes.add(WorldProgressSection(world.worldId) + " opened: " + why);
    }
}

}  // namespace

bool BuildProgress(const SaveStore& save, const SavedProgress& saved,
                   const std::vector<WorldTransfer>& worlds, SaveFileNotes& notes) {
    Builder b{save, saved, notes};
    b.contentWorlds = static_cast<int>(worlds.size());
    int worldCount = b.contentWorlds;
    // Worlds that only the file knows are kept while they follow on without a gap. With 5 worlds
    // in the content and 5, 6 and 8 in the file, ids 0 to 6 are built and 8 is left out. Level
    // sections alone do not extend the run.
    while (saved.worlds.count(worldCount) != 0) {
        ++worldCount;
    }
    // Ascending order is required, because a new world's state is read off the world before it.
    for (int worldId = 0; worldId < worldCount; ++worldId) {
        b.addWorld(worldId);
    }
    b.noteLeftOut(worldCount);
    return b.created;
}

void RepairProgress(const SaveStore& save, SaveFileNotes& notes) {
    // Solved worlds are settled first: a locked world with every level solved goes straight to
    // solved with one note, and the second pass then passes over it.
    for (const WorldProgressRef& world : save.progress->worldsProgress) {
        OpenLevelsThatPlayOpens(save, *world, notes);
        SolveWorldWithAllLevelsSolved(save, *world, notes);
    }
    for (const WorldProgressRef& world : save.progress->worldsProgress) {
        OpenWorldIfDue(save, *world, notes);
    }
}

}  // namespace tessera
