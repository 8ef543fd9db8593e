// Progress and preferences: any saved files (over any levels file) load as the game loads them
// at start-up; the progress keeps the game's rules, and saving what was loaded and loading it
// again gives the same progress and preferences.
//
// Input: levels.ini, then game_progress_new.ini, then user_preferences_new.ini.

#include "content/Content.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"
#include "startup/Settings.hpp"

namespace tessera::fuzz {
namespace {

// The text stands for the whole progress when two loads are compared, and it keeps the order of
// the records, so a reordering counts as a difference. World 0 in state 1, with levels 0 and 1 in
// states 2 and 1, gives "w0=1:0=2,1=1, ".
std::string DescribeProgress(const Globals& g) {
    std::string out;
    for (const auto& world : g.gameProgress->worldsProgress) {
        out += "w" + std::to_string(world->worldId) + "=" + std::to_string(world->state) + ":";
        for (const auto& level : world->levelsProgress) {
            out += std::to_string(level->levelId) + "=" + std::to_string(level->state) + ",";
        }
        out += " ";
    }
    return out;
}

// Covers the three preferences that the round trip compares; another preference is compared only
// once it is added to this text.
std::string DescribePreferences(const Globals& g) {
    const UserPreferences& p = *g.userPreferences;
    return "sound=" + std::to_string(p.sound) +
           " pivot=" + p.world_selection_page_current_pivot_site_id.text() +
           " rated=" + std::to_string(p.game_rated);
}

bool IsState(int state) {
    return state == kLocked || state == kUnlocked || state == kSolved;
}

// Every record holds a known state; world ids are unique.
void CheckProgress(const Globals& g) {
    // Comes before the loops and the flag checks because they dereference both pointers, and Fail
    // does not return.
    if (g.gameProgress == nullptr || g.userPreferences == nullptr) {
        Fail("start-up left no progress or no preferences");
    }
    std::vector<int> seen;
    for (const auto& world : g.gameProgress->worldsProgress) {
        if (world == nullptr || !IsState(world->state)) {
            Fail("a world record is missing or holds an unknown state: " + DescribeProgress(g));
        }
        // The id is looked up before it is added to the list, so a record cannot match itself.
        for (int id : seen) {
            if (id == world->worldId) {
                Fail("two records of world " + std::to_string(id) + ": " + DescribeProgress(g));
            }
        }
        seen.push_back(world->worldId);
        for (const auto& level : world->levelsProgress) {
            if (level == nullptr || !IsState(level->state)) {
                Fail("a level record is missing or holds an unknown state: " + DescribeProgress(g));
            }
        }
    }
    // Both flags are plain ints, so a saved file could carry other numbers; a load has to bring
    // them to 0 or 1.
    int sound = g.userPreferences->sound;
    int rated = g.userPreferences->game_rated;
    if ((sound != 0 && sound != 1) || (rated != 0 && rated != 1)) {
        Fail("preference flags outside 0 and 1: " + DescribePreferences(g));
    }
}

}  // namespace

void FuzzOneInput(const std::string& input) {
    const Scratch& scratch = Scratch::Get();
    PutParts(input, {scratch.data() / kLevelsFile, scratch.saves() / kProgressFile,
                     scratch.saves() / kPreferencesFile});

    FuzzGame f;
    // Start-up reads the files written above, so they have to be in place first. The texts taken
    // after it are the reference for the second load: they hold what the game made of the input,
    // which may differ from the input itself.
    InitGlobals(f.game);
    CheckProgress(f.game.g);
    std::string progress = DescribeProgress(f.game.g);
    std::string preferences = DescribePreferences(f.game.g);

    // Both saves come before either load, so the loads read what this run wrote and not the files
    // of the input.
    SaveGameProgress(f.game);
    SaveUserPreferences(f.game);
    LoadUserPreferences(f.game);
    LoadGameProgress(f.game);
    // The reloaded state has to keep the same rules, and this also stops on a missing progress or
    // preferences object before the texts below dereference it.
    CheckProgress(f.game.g);
    if (DescribeProgress(f.game.g) != progress) {
        Fail("progress saved and loaded again differs.\nfirst:  " + progress +
             "\nsecond: " + DescribeProgress(f.game.g));
    }
    if (DescribePreferences(f.game.g) != preferences) {
        Fail("preferences saved and loaded again differ.\nfirst:  " + preferences +
             "\nsecond: " + DescribePreferences(f.game.g));
    }
}

}  // namespace tessera::fuzz
