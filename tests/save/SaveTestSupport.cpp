/*
 * Converts between three forms of a save: the compact tree a test writes, the text expected on
 * disk and the live state in the globals. Trees are split into named sections and rendered from
 * there, so saved and hand-written text differ only in spacing. The rest drives a headless game
 * through its progress calls and runs test bodies without root's rights, in a forked child whose
 * exit status carries the verdict back.
 */
#include "tests/save/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"

namespace tessera::testing {

namespace {

struct Section {
    std::string name;
    char state;
};

// Names come from position alone. In "1|2110" character 0 is the world's state, character 1 the
// bar, and levels start at character 2, hence l - 2 in the name. A world without levels, "1|",
// gives just its own section.
std::vector<Section> Sections(const std::string& tree) {
    std::vector<Section> out;
    std::istringstream words(tree);
    std::string word;
    for (int w = 0; words >> word; ++w) {
        out.push_back({"world_" + std::to_string(w), word[0]});
        for (std::size_t l = 2; l < word.size(); ++l) {
            out.push_back({"level_" + std::to_string(w) + "_" + std::to_string(l - 2), word[l]});
        }
    }
    return out;
}

std::string Render(const std::string& tree, const std::string& separator,
                   const std::string& between) {
    std::string text;
    for (const Section& s : Sections(tree)) {
        // The text is empty only before the first section, so `between` never leads or trails.
        // Each section already ends its line, so two more newlines show as two blank lines.
        text +=
            (text.empty() ? "" : between) + "[" + s.name + "]\nstate" + separator + s.state + "\n";
    }
    return text;
}

constexpr uid_t kNobody = 65534;

bool GiveAway(const std::filesystem::path& folder) {
    // lchown changes a link itself and not its target, which matters because tests put links, even
    // a link to itself, in the save folder.
    bool given = ::lchown(folder.c_str(), kNobody, kNobody) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        given = given && ::lchown(entry.path().c_str(), kNobody, kNobody) == 0;
    }
    return given;
}

}  // namespace

std::string DescribeProgress(const Globals& g) {
    std::string out;
    if (g.gameProgress == nullptr) {
        return "none";
    }
    for (const auto& world : g.gameProgress->worldsProgress) {
        if (!out.empty()) {
            out += ' ';
        }
        out += std::to_string(world->state) + "|";
        for (const auto& level : world->levelsProgress) {
            out += std::to_string(level->state);
        }
    }
    return out;
}

std::string SavedProgressText(const std::string& tree) {
    return Render(tree, "=", "\n\n");
}

std::string HandWrittenProgress(const std::string& tree) {
    return Render(tree, " = ", "");
}

std::string SavedPreferencesText(int sound, const std::string& pivot, int rated) {
    return "[Sound_Music]\nsound=" + std::to_string(sound) + "\n\n\n[RoomSpecific]\n" +
           "world_selection_page_current_pivot_site_id=" + pivot + "\n\n\n[Monetization]\n" +
           "game_rated=" + std::to_string(rated) + "\n";
}

std::string DescribePreferences(const Globals& g) {
    if (g.userPreferences == nullptr) {
        return "none";
    }
    const UserPreferences& p = *g.userPreferences;
    return std::to_string(p.sound) + " " + std::to_string(p.game_rated) + " " +
           p.world_selection_page_current_pivot_site_id.text();
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

SaveGame::SaveGame(const std::string& fixture)
    : TestGame(SystemInfo{}, std::string(TESSERA_TEST_FIXTURES_DIR) + "/save/" + fixture) {}

void SaveGame::startUp() {
    start();
    frames(1);
}

bool SaveGame::hasFile(const char* name) const {
    return std::filesystem::exists(saves.file(name));
}

void SaveGame::removeProgress() const {
    std::filesystem::remove(saves.file(kProgressFile));
}

void SaveGame::solve(int worldId, int levelId) {
    // The completion call takes no level argument; it works on the current ids, which stay set
    // afterwards.
    game.g.currentWorldId = worldId;
    game.g.currentLevelId = levelId;
    GameProgress_OnCurrentLevelCompleted(game);
}

int SaveGame::logLinesAbout(const std::string& fileName) {
    int n = 0;
    for (const std::string& line : journal().history(Journal::kLog)) {
        n += line.find(fileName) != std::string::npos ? 1 : 0;
    }
    return n;
}

bool CanRunAsPlayer() {
    // The probe runs once per process, and in a child, because a process that has become "nobody"
    // for good could not return to root for the remaining tests.
    static const bool can = [] {
        if (::geteuid() != 0) {
            return true;
        }
        pid_t child = ::fork();
        if (child == 0) {
            ::_exit(::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }();
    return can;
}

// In the forked case the body works on a copy of the memory: what it changes in `s` or in captured
// variables is lost to the caller, and only files and the exit status come back.
bool RunAsPlayer(SaveGame& s, const std::function<void()>& body) {
    if (::geteuid() != 0 || !CanRunAsPlayer()) {
        body();
        return true;
    }
    // The content may lie where "nobody" cannot read it.
    TempDir content;
    std::filesystem::copy(s.game.config.dataDir, content.path(),
                          std::filesystem::copy_options::recursive);
    // Output still buffered at the fork would exist in both processes and be printed twice.
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        s.game.config.dataDir = content.path().string();
        // The order matters: ownership is given away while still root, and groups are dropped
        // before the user, since after setuid the right to change them is gone.
        if (!GiveAway(s.saves.path()) || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
            ::setuid(kNobody) != 0) {
            std::printf("could not run as nobody\n");
            std::fflush(stdout);
            ::_exit(2);
        }
        body();
        // _exit neither flushes stdio nor runs destructors, so the output is flushed by hand and
        // the temporary folders are left for the parent to remove.
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace tessera::testing
