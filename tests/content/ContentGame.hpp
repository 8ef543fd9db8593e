/*
 * Gives content tests a game that reads from a chosen folder, and access to the log lines and
 * message boxes that reading leaves in the journal.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Game.hpp"
#include "runtime/Journal.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera::testing {

// A headless game context that reads its content from `dataDir`, without the screens.
struct ContentGame {
    explicit ContentGame(const std::string& dataDir) : game(t.rt, Config(dataDir)) {}

    static GameConfig Config(const std::string& dataDir) {
        GameConfig c;
        c.dataDir = dataDir;
        return c;
    }

    const std::vector<std::string>& log() { return t.rt.journal().history(Journal::kLog); }
    const std::vector<std::string>& messageBoxes() {
        return t.rt.journal().history(Journal::kMessageBoxes);
    }

    // Must stay above game, which is constructed from t.rt and is destroyed before it.
    TestRuntime t;
    Game game;
};

// The folder is not checked for existence, so a test can name one that is absent.
inline std::string FixtureDir(const std::string& name) {
    return std::string(TESSERA_TEST_FIXTURES_DIR) + "/content/" + name;
}

}  // namespace tessera::testing
