/*
 * Checks the path from a drawn silhouette to a level the game can load. Levels are designed with
 * the tools' own cutter and colour chooser, turned into level-file text, and written to a
 * temporary directory beside a copy of the shape file. The game's loaders then read that
 * directory, and worlds, silhouettes, colours and blocks are compared by index with the design
 * that produced them. The order of worlds, levels and blocks therefore has to survive the round
 * trip.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Content.hpp"
#include "tests/content/ContentGame.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/Cutter.hpp"
#include "tools/lib/LevelSet.hpp"
#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {
namespace {

TEST(LevelSet, EncodesTheSilhouetteRowByRow) {
    SilhouetteText text = EncodeSilhouette(PolyominoFromPicture({".##.", "####", "#..#"}));
    EXPECT_EQ(text.width, 4);
    EXPECT_EQ(text.digits, "011011111001");
}

// Cuts the named picture into 3 to 8 blocks and colours them. The one seed drives both the cut and
// the colours, so a failing level can be built again from its arguments. The picture must exist,
// because the lookup is dereferenced unchecked. If no cut is found, the test is marked as failed
// and the level comes back without blocks.
LevelDesign Design(const std::string& picture, Color world, std::uint64_t seed,
                   const ShapeLibrary& shapes) {
    LevelDesign level;
    level.picture = picture;
    level.silhouette = SilhouetteCells(*FindSilhouettePicture(picture));
    level.colour = world;
    level.seed = seed;
    CutGoal goal;
    goal.minBlocks = 3;
    goal.maxBlocks = 8;
    goal.attempts = 10;
    std::optional<Cut> cut = CutSilhouette(level.silhouette, shapes, goal, seed);
    EXPECT_TRUE(cut.has_value()) << picture;
    // ASSERT_TRUE needs a function returning void, so the expectation above only records the
    // failure and this return keeps the empty optional from being dereferenced.
    if (!cut) {
        return level;
    }
    level.difficulty = cut->difficulty;
    std::vector<Color> colours =
        ChooseBlockColours(static_cast<int>(cut->blocks.size()), world, seed);
    for (size_t i = 0; i < cut->blocks.size(); ++i) {
        const CutBlock& b = cut->blocks[i];
        level.blocks.push_back(LevelBlock{b.shapeId, colours[i], b.column, b.row});
    }
    return level;
}

// What the tools write, the game's own loaders read back unchanged.
TEST(LevelSet, TheGameReadsTheWrittenLevelFile) {
    std::string shapesFile = std::string(TESSERA_TEST_DATA_DIR) + "/block_shapes.ini";
    std::vector<std::string> problems;
    ShapeLibrary shapes = ReadShapeLibrary(shapesFile, &problems);
    Color white{234, 251, 252};
    Color red{235, 68, 68};
    LevelSet set = {
        WorldDesign{"WHITE", {Design("heart", white, 1, shapes), Design("key", white, 2, shapes)}},
        WorldDesign{"RED", {Design("fish", red, 3, shapes)}},
    };
    std::string text = LevelsIniText(set, "Test levels.\n\nTwo worlds.");
    EXPECT_EQ(LevelsIniText(set, "Test levels.\n\nTwo worlds."), text);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The blank line of the header must become a bare ";".
    EXPECT_EQ(text.rfind("; Test levels.\n;\n; Two worlds.\n", 0), 0u) << text.substr(0, 60);

    tessera::testing::TempDir data;
    data.write("levels.ini", text);
    std::filesystem::copy_file(shapesFile, data.file("block_shapes.ini"));
    tessera::testing::ContentGame c(data.path().string());
    // Set before the blocks are loaded, as every block is expected to point at its shape's info.
    c.game.g.blockShapes = LoadShapes(c.game);

    std::vector<WorldTransfer> worlds = LoadWorlds(c.game);
    // Fatal, because the lines below index by world and a short list would be read past its end.
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[1].color, OptColor(red));
    for (size_t w = 0; w < set.size(); ++w) {
        std::vector<LevelTransfer> levels = LoadLevels(c.game, static_cast<int>(w));
        ASSERT_EQ(levels.size(), set[w].levels.size());
        for (size_t l = 0; l < levels.size(); ++l) {
            const LevelDesign& design = set[w].levels[l];
            std::vector<Cell> tiles;
            for (int row = 0; row < levels[l].solutionHeight; ++row) {
                for (int column = 0; column < levels[l].solutionWidth; ++column) {
                    if (levels[l].solution.at(column, row) == 1) {
                        tiles.push_back(Cell{column, row});
                    }
                }
            }
            EXPECT_EQ(Polyomino(tiles), design.silhouette) << design.picture;
            EXPECT_EQ(levels[l].color, OptColor(design.colour));
            std::vector<BlockRef> blocks =
                LoadBlocks(c.game, static_cast<int>(w), static_cast<int>(l));
            ASSERT_EQ(blocks.size(), design.blocks.size());
            for (size_t b = 0; b < blocks.size(); ++b) {
                ASSERT_NE(blocks[b]->shapeInfo, nullptr);
                EXPECT_EQ(blocks[b]->shapeInfo->shapeId, design.blocks[b].shapeId);
                EXPECT_EQ(blocks[b]->color, OptColor(design.blocks[b].colour));
            }
        }
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(c.log().empty()) << c.log().front();
    EXPECT_TRUE(c.messageBoxes().empty());
}

}  // namespace
}  // namespace tessera::tools
