/*
 * Deletes the saved data from the terminal, without a window. The content folder is checked and
 * the question asked before anything is built; then a game is set up on a headless backend just so
 * that ClearSavedData can work on it. The exit code is 0 when the data was cleared, 1 when the
 * user declined or a deletion failed, and that of a rejected command line when --data is unusable.
 */
#include "app/ResetData.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/OptionsContent.hpp"
#include "app/Paths.hpp"
#include "core/ContentFiles.hpp"
#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "save/Progress.hpp"
#include "save/Reset.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

namespace {

bool IsYes(std::string answer) {
    // Drops all white space, inside the answer too, so " Y es" counts as yes, and a carriage
    // return at the end does no harm.
    answer.erase(std::remove_if(answer.begin(), answer.end(),
                                [](unsigned char c) { return std::isspace(c) != 0; }),
                 answer.end());
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

// Anything but "y" or "yes", and the end of the input, is a no.
bool Confirm(const std::string& saveDir) {
    std::printf("Delete the saved progress and preferences in %s? This cannot be undone. [y/N] ",
                saveDir.c_str());
    // The question ends without a line break, so it could stay in the buffer while the program
    // already waits for the answer.
    std::fflush(stdout);
    std::string answer;
    bool answered = static_cast<bool>(std::getline(std::cin, answer));
    if (!answered || ::isatty(STDIN_FILENO) == 0) {
        std::printf("\n");  // nobody typed a line break after the question
    }
    return answered && IsYes(answer);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // An error while looking counts as not there, since the overload with an error code returns
    // false instead of throwing.
    return std::filesystem::exists(path, ec);
}

void SayWhatWasDeleted(const Game& game, bool hadPreferences, bool hadProgress) {
    std::printf(hadPreferences ? "Deleted the saved preferences (%s).\n"
                               : "There were no saved preferences (%s).\n",
                kPreferencesFile);
    std::printf(
        hadProgress ? "Deleted the saved progress (%s).\n" : "There was no saved progress (%s).\n",
        kProgressFile);
    // Looked up again after the deletion, so the line is printed only when a progress file is in
    // place once more.
    if (Exists(game.saveFile(kProgressFile))) {
        std::printf("Progress starts over as on a first start; the sound is on again.\n");
    }
}

}  // namespace

int RunResetData(const Options& options) {
    // Resolved once, so that the folder named in the question is the one the game below is given.
    std::string saveDir = ResolveSaveDir(options.saveDir);
    Journal bootJournal;
    Log bootLog(bootJournal);
    bootLog.setQuiet(options.quiet);
    auto content =
        std::make_shared<ContentFiles>(ResolveDataDir(options.dataDir, nullptr), bootLog);
    if (!options.dataDir.empty()) {
        if (std::optional<std::string> why = CheckDataFolder(options.dataDir, *content)) {
            return RejectCommandLine(*why);
        }
    }
    if (!options.yes && !Confirm(saveDir)) {
        std::printf("Cancelled: nothing was deleted.\n");
        return 1;
    }
    // The same reset as the game's own, on a game with no window built on that save folder.
    SystemInfo system{options.os, SystemInfo{}.display};
    HeadlessBackend backend(system.display);
    Runtime rt(backend, system);
    rt.log().setQuiet(options.quiet);
    backend.setLog(&rt.log());
    GameConfig config;
    config.dataDir = content->dataDir();
    config.saveDir = saveDir;
    config.content = content;
    Game game(rt, config);
    // Both must be noted before ClearSavedData, after which the files no longer tell what was
    // there.
    bool hadPreferences = Exists(game.saveFile(kPreferencesFile));
    bool hadProgress = Exists(game.saveFile(kProgressFile));
    if (!ClearSavedData(game)) {
        std::fprintf(stderr, "Could not delete every saved file in %s (see the log above).\n",
                     saveDir.c_str());
        return 1;
    }
    SayWhatWasDeleted(game, hadPreferences, hadProgress);
    return 0;
}

}  // namespace tessera
