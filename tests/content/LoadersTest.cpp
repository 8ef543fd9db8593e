/*
 * Runs each loader against a well-formed fixture folder and checks what it returns, where it stops
 * and what it reports. Lists of worlds, levels, blocks and ads end at the first missing number,
 * while shapes are read across gaps. Blocks get their shapes from the list stored in the game, so
 * that list has to be loaded before them. A last test repeats the calls on a folder that does not
 * exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/Content.hpp"
#include "runtime/Runtime.hpp"
#include "tests/content/ContentGame.hpp"

namespace tessera {
namespace {

using testing::ContentGame;
using testing::FixtureDir;

// Serves both shape lists. It dereferences each entry, so the list must hold no null.
template <typename T>
std::vector<int> ShapeIds(const std::vector<T>& shapes) {
    std::vector<int> ids;
    for (const auto& s : shapes) {
        ids.push_back(s->shapeId);
    }
    return ids;
}

// Compared in full with the recorded box, so the wording and the id are part of what is tested.
constexpr const char* kShape7Missing =
    "GetShapeTransferObj: Nie znaleziono ksztaltu o id = 7. Sprawdz, czy ksztalt o tym id "
    "znajduje sie w block_shapes.ini";

class LoadersTest : public ::testing::Test {
  protected:
    LoadersTest() : c(FixtureDir("basic")) {}
    void TearDown() override {
        EXPECT_FALSE(c.game.ini.isOpen()) << "nothing stays open between calls";
        // Reports about content have the form "levels.ini: [section] ...", so this pattern catches
        // one from any of the files.
        for (const std::string& line : c.log()) {
            EXPECT_EQ(line.find(".ini: ["), std::string::npos) << "the fixture is well formed";
        }
    }
    ContentGame c;
};

TEST_F(LoadersTest, WorldsEndAtTheFirstMissingLevelZero) {
    std::vector<WorldTransfer> worlds = LoadWorlds(c.game);
    ASSERT_EQ(worlds.size(), 3u) << "world 4 lies behind the missing world 3";
    EXPECT_EQ(worlds[1].worldId, 1);
    EXPECT_EQ(worlds[1].color, (Color{235, 68, 68}));
    EXPECT_EQ(worlds[2].color, (Color{246, 160, 25}));
}

TEST_F(LoadersTest, LevelsEndAtAGapAndDecodeTheirSilhouette) {
    std::vector<LevelTransfer> levels = LoadLevels(c.game, 0);
    ASSERT_EQ(levels.size(), 2u) << "level 3 lies behind the missing level 2";
    const LevelTransfer& level = levels[1];
    EXPECT_EQ(level.worldId, 0);
    EXPECT_EQ(level.levelId, 1);
    EXPECT_EQ(level.solutionWidth, 4);
    EXPECT_EQ(level.solutionHeight, 3) << "12 digits at width 4";
    EXPECT_EQ(level.solution, DecodeGrid("011001100111", 4));
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(level), 3);
    EXPECT_EQ(level.color, (Color{234, 251, 252}));
    // World 3 has no level 0, and the list ends before it begins.
    EXPECT_TRUE(LoadLevels(c.game, 3).empty());
}

TEST_F(LoadersTest, ShapesAreReadWithGapsUpToTheirLastId) {
    // The position in the list is not the id: shape 5 sits at index 2 and shape 200 at index 3.
    EXPECT_EQ(ShapeIds(LoadShapes(c.game)), (std::vector<int>{0, 1, 5, 200}));
    std::vector<ShapeRef> worldShapes = LoadWorldSelectionPageShapes(c.game);
    EXPECT_EQ(ShapeIds(worldShapes), (std::vector<int>{0, 3, 50}));
    EXPECT_EQ(worldShapes[2]->shapeSize, 3);
    EXPECT_EQ(worldShapes[2]->shape, DecodeGrid("010111010", 3));
}

TEST_F(LoadersTest, BlocksShareTheStartUpShapesAndSurviveAnUnknownShape) {
    // LoadBlocks looks shapes up in this list; left empty, it would give each block a null shape
    // and cause message boxes.
    c.game.g.blockShapes = LoadShapes(c.game);
    std::vector<BlockRef> blocks = LoadBlocks(c.game, 0, 0);
    ASSERT_EQ(blocks.size(), 3u) << "block 4 lies behind the missing block 3";
    EXPECT_EQ(blocks[0]->color, (Color{10, 20, 30}));
    // This compares pointers, so an equal copy of the shape would fail. Index 1 holds id 1 because
    // ids 0 and 1 have no gap between them.
    EXPECT_EQ(blocks[0]->shapeInfo, c.game.g.blockShapes[1]) << "shared, not copied";
    EXPECT_EQ(blocks[0]->optimalTilePosX, -1);
    EXPECT_EQ(blocks[1]->shapeInfo, nullptr);
    // The one box belongs to the second block, whose shape 7 is not in the list; the block itself
    // is kept.
    EXPECT_EQ(c.messageBoxes(), (std::vector<std::string>{kShape7Missing}));
    EXPECT_EQ(blocks[2]->shapeInfo, blocks[0]->shapeInfo) << "reading goes on after a miss";
    EXPECT_EQ(GetMinimalBlockWidth_inTiles(*blocks[0]), 2);
    EXPECT_EQ(GetMinimalBlockHeight_inTiles(*blocks[0]), 2);
}

TEST_F(LoadersTest, ShapeLookupReportsAMissInAMessageBox) {
    c.game.g.blockShapes = LoadShapes(c.game);
    // Id 5 is found at index 2, which shows that the lookup goes by id.
    EXPECT_EQ(GetShapeTransferObj(c.game, 5), c.game.g.blockShapes[2]);
    EXPECT_TRUE(c.messageBoxes().empty());
    EXPECT_EQ(GetShapeTransferObj(c.game, 7), nullptr);
    EXPECT_EQ(c.t.rt.journal().entries(Journal::kMessageBoxes),
              (std::vector<std::string>{kShape7Missing}));
}

TEST_F(LoadersTest, LookupsFindWorldsAndLevelsAndMissSilently) {
    std::optional<WorldTransfer> world = GetWorldTransferObj(c.game, 2);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->color, (Color{246, 160, 25}));
    // A missing world gives an empty optional and, as the last check confirms, no message box. A
    // missing shape does give one.
    EXPECT_FALSE(GetWorldTransferObj(c.game, 3));

    std::optional<LevelTransfer> level = GetLevelTransferObj(c.game, 0, 1);
    ASSERT_TRUE(level);
    // The single lookup and the list must decode the same level alike.
    EXPECT_EQ(level->solution, LoadLevels(c.game, 0)[1].solution);
    EXPECT_EQ(level->solutionHeight, 3);
    EXPECT_FALSE(GetLevelTransferObj(c.game, 0, 2));
    // LoadLevels returns two levels for this world and never reaches level 3, yet asking for it by
    // number succeeds.
    std::optional<LevelTransfer> afterGap = GetLevelTransferObj(c.game, 0, 3);
    ASSERT_TRUE(afterGap) << "a lookup does not stop at a gap";
    EXPECT_EQ(GetMinimalSolutionWidth_inTiles(*afterGap), 1) << "quoted values read too";
    EXPECT_FALSE(GetLevelTransferObj(c.game, 3, 1))
        << "world 3 has no level 0, so its level 1 is never looked for";
    EXPECT_TRUE(c.messageBoxes().empty());
}

TEST_F(LoadersTest, HomeAdsEndAtTheFirstGap) {
    std::vector<FullScreenHomeAdTransfer> ads = LoadFullScreenHomeAds(c.game);
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].adId, 0);
    EXPECT_EQ(ads[0].adName, "Stacks");
    EXPECT_EQ(ads[0].url_GooglePlay, "https://play.example.com/stacks");
    EXPECT_EQ(ads[0].url_iTunes, "https://apps.example.com/stacks");
    // A name alone is enough for an ad to count; its missing address reads as empty text and does
    // not end the list.
    EXPECT_EQ(ads[1].adName, "Only a name");
    EXPECT_EQ(ads[1].url_iTunes, "");
}

TEST(LoadersMissingFilesTest, AMissingDataFolderReadsAsFilesWithoutSections) {
    // This test has no fixture class, so it makes its own check at the end that the file is
    // closed.
    ContentGame c(FixtureDir("no-such-folder"));
    EXPECT_TRUE(LoadWorlds(c.game).empty());
    EXPECT_TRUE(LoadLevels(c.game, 0).empty());
    EXPECT_TRUE(LoadBlocks(c.game, 0, 0).empty());
    EXPECT_TRUE(LoadShapes(c.game).empty());
    EXPECT_TRUE(LoadWorldSelectionPageShapes(c.game).empty());
    EXPECT_TRUE(LoadFullScreenHomeAds(c.game).empty());
    EXPECT_FALSE(GetWorldTransferObj(c.game, 0));
    EXPECT_FALSE(GetLevelTransferObj(c.game, 0, 0));
    // An absent file is not reported at all, unlike a file with broken values.
    EXPECT_TRUE(c.log().empty());
    EXPECT_FALSE(c.game.ini.isOpen());
}

}  // namespace
}  // namespace tessera
