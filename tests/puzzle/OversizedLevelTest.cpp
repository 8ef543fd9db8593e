#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "content/Content.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TempDir;
using testing::TestGame;

constexpr const char* kColour = "color_r=234\ncolor_g=251\ncolor_b=252\n";

std::string Level(int world, int level, int width, const std::string& solution) {
    return "[level_" + std::to_string(world) + "_" + std::to_string(level) +
           "]\nsolutionWidth=" + std::to_string(width) + "\nsolution=" + solution + "\n" + kColour;
}

std::string Block(int level, int block, int shape) {
    return "[block_0_" + std::to_string(level) + "_" + std::to_string(block) +
           "]\nshape_id=" + std::to_string(shape) + "\n" + kColour;
}

// Level 0:1 is an ordinary level, so that the level list has something to show.
std::string Ordinary() {
    return Level(0, 1, 2, "11") + Block(1, 0, 1) + Block(1, 1, 1);
}

struct Oversized {
    const char* name;
    std::function<std::string()> level0;  // the text of level 0:0 and its blocks
    const char* why;
};

void PrintTo(const Oversized& o, std::ostream* os) {
    *os << o.name;
}

// The content of level 0:0 is generated here: some of it is far too large to keep as a file.
const Oversized kOversized[] = {
    {"a 2000 x 2000 silhouette",
     [] { return Level(0, 0, 2000, std::string(2000 * 2000, '1')) + Block(0, 0, 1); },
     "the silhouette does not fit the 10 x 16 board"},
    {"a 1 x 1000000 silhouette",
     [] { return Level(0, 0, 1, std::string(1000000, '1')) + Block(0, 0, 1); },
     "the silhouette does not fit the 9 x 16 board"},
    {"tiles that lie beyond the board's right edge",
     [] { return Level(0, 0, 12, "000000000011") + Block(0, 0, 1); },
     "the silhouette does not fit the 10 x 16 board"},
    {"1000000 blocks",
     [] {
         std::string text = Level(0, 0, 2, "11");
         // A block section without keys is still a block (of no shape).
         for (int b = 0; b < 1000000; ++b) {
             text += "[block_0_0_" + std::to_string(b) + "]\n";
         }
         return text;
     },
     "it has more blocks than the 160 tiles of the 10 x 16 board"},
    {"a block wider than the board",
     [] { return Level(0, 0, 2, "11") + Block(0, 0, 1) + Block(0, 1, 9); },
     "block 1 (shape 9, 11 x 1 tiles) does not fit the 10 x 16 board"},
};

class OversizedLevelTest : public ::testing::TestWithParam<Oversized> {};

// Such a level is turned away before any of it is built: the log says why, and the game goes
// back to the level list, where the ordinary level still opens.
TEST_P(OversizedLevelTest, IsTurnedAwayBeforeAnythingIsBuilt) {
    const Oversized& o = GetParam();
    TempDir data;
    data.write(kLevelsFile, o.level0() + Ordinary());
    data.write(kBlockShapesFile,
               "[block_1]\nshape_size=1\nshape=1\n[block_9]\nshape_size=11\nshape=" +
                   std::string(11, '1') + std::string(110, '0') + "\n");
    TestGame game(SystemInfo{}, data.path().string(), std::pair{0, 0});
    game.start();
    ASSERT_TRUE(game.runUntilScreen("game"));
    EXPECT_EQ(game.rt().count<SolutionTile>(), 0);
    EXPECT_EQ(game.rt().count<tessera::Block>(), 0);
    EXPECT_EQ(game.rt().count<BlockSquare>(), 0);
    const auto& log = game.journal().history(Journal::kLog);
    std::string line = "CreateLevel: level 0:0 cannot be built: " + std::string(o.why) +
                       "; back to the level selection";
    EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << ::testing::PrintToString(log);
    ASSERT_TRUE(game.runUntilScreen("level_selection", 30));
    ASSERT_EQ(game.script("wait 20\ndown 162 130\nup\nwait 40\nexpect-screen game\n"), "");
    EXPECT_EQ(game.g().currentLevelId, 1);
    EXPECT_EQ(game.rt().count<SolutionTile>(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OversizedLevelTest, ::testing::ValuesIn(kOversized), [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
}  // namespace tessera
