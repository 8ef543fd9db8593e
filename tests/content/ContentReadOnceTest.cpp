#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/Content.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TempDir;
using testing::TestGame;

constexpr const char* kSkippedLine = "levels.ini: skipped 1 malformed line(s), the first at line 1";

// Into the first level and back to the level list.
constexpr const char* kPlayFirstLevel = R"(
down 78 130
up
wait 40
expect-screen game
back
wait 20
expect-screen level_selection
)";

// From the main menu to the level list, into the first level twice and up to the world list:
// every screen that reads the level file.
std::string Tour() {
    return std::string("wait 130\ndown 240 571\nup\nwait 20\nexpect-screen world_selection\n") +
           "down 240 100\nup\nwait 20\nexpect-screen level_selection\n" + kPlayFirstLevel +
           kPlayFirstLevel + "back\nwait 20\nexpect-screen world_selection\n";
}

// The puzzle fixtures with one line the storage has to skip, so that every reading of the
// level file leaves a line in the log.
struct MarkedContent {
    MarkedContent() {
        std::string fixtures = TESSERA_TEST_FIXTURES_DIR "/puzzle/";
        std::filesystem::copy_file(fixtures + kBlockShapesFile, dir.file(kBlockShapesFile));
        std::ifstream in(fixtures + kLevelsFile);
        std::ostringstream levels;
        levels << "not a line of an INI file\n" << in.rdbuf();
        dir.write(kLevelsFile, levels.str());
    }
    TempDir dir;
};

TEST(ContentReadOnce, TheLevelFileIsReadOnceAndKeptForTheRun) {
    MarkedContent content;
    TestGame game(SystemInfo{}, content.dir.path().string());
    game.start();
    ASSERT_TRUE(game.runUntilScreen("main_menu"));
    // The shipped files are read-only; a run never needs them again once read.
    std::filesystem::remove(content.dir.file(kLevelsFile));
    ASSERT_EQ(game.script(Tour()), "");
    const auto& log = game.journal().history(Journal::kLog);
    EXPECT_EQ(std::count(log.begin(), log.end(), kSkippedLine), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(LoadWorlds(game.game).size(), 3u);
}

}  // namespace
}  // namespace tessera
