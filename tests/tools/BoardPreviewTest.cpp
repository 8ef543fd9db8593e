#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDir.hpp"
#include "tools/lib/BoardProbe.hpp"
#include "tools/lib/LevelFile.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {
namespace {

bool SameLayout(const LaidOutLevel& a, const LaidOutLevel& b) {
    auto sorted = [](std::vector<Cell> cells) {
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    bool same = a.boardColumns == b.boardColumns && a.boardRows == b.boardRows &&
                sorted(a.silhouette) == sorted(b.silhouette) &&
                a.silhouetteBottom == b.silhouetteBottom && a.blocksTop == b.blocksTop &&
                a.stripeTop == b.stripeTop && a.stripeHeight == b.stripeHeight &&
                a.blocksWithoutRoom == b.blocksWithoutRoom && a.blocks.size() == b.blocks.size();
    for (size_t i = 0; same && i < a.blocks.size(); ++i) {
        same = sorted(a.blocks[i]) == sorted(b.blocks[i]);
    }
    return same;
}

// Every level of the data folder's level file, on every checked display, laid out by the
// preview as by the game; returns how many of them the game crowded (blocks without a free tile
// between them) on the small displays.
int ExpectSameLayouts(const std::string& data) {
    std::vector<std::string> problems;
    ShapeLibrary shapes = ReadShapeLibrary(data + "/block_shapes.ini", &problems);
    std::vector<FileWorld> worlds = ReadLevelFile(data + "/levels.ini");
    EXPECT_FALSE(worlds.empty());
    int crowded = 0;
    for (const CheckedDisplay& display : CheckedDisplays()) {
        BoardProbe probe(display, data);
        for (const FileWorld& world : worlds) {
            for (const FileLevel& level : world.levels) {
                std::string why;
                std::optional<Polyomino> silhouette = SilhouetteOf(level, &why);
                std::optional<LaidOutLevel> game = probe.open(level.worldId, level.levelId);
                if (!silhouette || !game) {
                    ADD_FAILURE() << why;
                    return crowded;
                }
                std::vector<Polyomino> blocks;
                for (const FileBlock& b : level.blocks) {
                    blocks.push_back(shapes.byId(*b.shapeId)->cells);
                }
                crowded += !display.roomToPlay && game->blocksWithoutRoom > 0 ? 1 : 0;
                EXPECT_TRUE(SameLayout(probe.preview(*silhouette, blocks), *game))
                    << "world " << level.worldId << " level " << level.levelId << " on "
                    << display.name;
            }
        }
    }
    return crowded;
}

// The quick preview the level planner tries block orders with lays every shipped level out on
// every checked display exactly as the game screen does.
TEST(BoardPreview, LaysEveryShippedLevelOutAsTheGameDoes) {
    ExpectSameLayouts(TESSERA_TEST_DATA_DIR);
}

// Also where the board is too small for a free tile round every block: eight upright bars of
// three under a silhouette six rows high, and nine bars of five under a wide one.
TEST(BoardPreview, CrowdsBlocksAsTheGameDoes) {
    std::string shapes = std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini";
    std::vector<std::string> problems;
    ShapeLibrary library = ReadShapeLibrary(shapes, &problems);
    auto level = [&](int id, const std::string& width, const std::string& digits,
                     const std::vector<std::string>& bar, int bars) {
        std::string text = "[level_0_" + std::to_string(id) + "]\nsolutionWidth=" + width +
                           "\nsolution=" + digits + "\n";
        for (int b = 0; b < bars; ++b) {
            text += "[block_0_" + std::to_string(id) + "_" + std::to_string(b) +
                    "]\nshape_id=" + std::to_string(*library.idOf(PolyominoFromPicture(bar))) +
                    "\n";
        }
        return text;
    };
    testing::TempDir data;
    std::filesystem::copy_file(shapes, data.file("block_shapes.ini"));
    data.write("levels.ini", level(0, "4", std::string(24, '1'), {"#", "#", "#"}, 8) +
                                 level(1, "9", std::string(45, '1'), {"#####"}, 9));
    EXPECT_GT(ExpectSameLayouts(data.path().string()), 0);
}

}  // namespace
}  // namespace tessera::tools
