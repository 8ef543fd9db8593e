#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "save/Progress.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera::testing {

// Progress trees in a compact form: one word per world, "<world state>|<level states>", worlds
// separated by spaces. "1|2110 0|111" is world 0 open with level 0 solved, levels 1 and 2 open
// and level 3 locked, then world 1 locked with three open levels.
std::string DescribeProgress(const Globals& g);

// The text a save writes for a tree, sections in their order.
std::string SavedProgressText(const std::string& tree);
// The same tree as a person might write it ("state = 1"), so a later save shows in the text.
std::string HandWrittenProgress(const std::string& tree);

// The text a preferences save writes.
std::string SavedPreferencesText(int sound, const std::string& pivot, int rated);
// The preferences as "<sound> <game_rated> <pivot as its text>".
std::string DescribePreferences(const Globals& g);

// The names in a folder, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);

// The game headless on a content fixture of tests/fixtures/save, with an empty save folder.
struct SaveGame : TestGame {
    explicit SaveGame(const std::string& fixture = "basic");

    // Starts the game and runs its first frame: the loading screen builds the settings, which
    // loads the preferences and the progress.
    void startUp();
    std::string progressText() const { return saves.read(kProgressFile); }
    bool hasFile(const char* name) const;
    void writeProgress(const std::string& text) const { saves.write(kProgressFile, text); }
    void removeProgress() const;
    // Marks a level solved the way the game screen does at the end of a level.
    void solve(int worldId, int levelId);
    // Log lines that mention a file.
    int logLinesAbout(const std::string& fileName);
};

// Runs `body` as a player runs the game: without root's right to read any file. When the tests
// run as root, the body runs in a child process as the user "nobody", to whom the save folder
// and a copy of the content are given; its failures are printed there and make this false.
// Otherwise it runs in place.
bool RunAsPlayer(SaveGame& s, const std::function<void()>& body);
// False only where the tests run as root and cannot become another user (a container without
// that right): RunAsPlayer then runs as root, who reads every file.
bool CanRunAsPlayer();

}  // namespace tessera::testing
