/*
 * Runs the content readers on a hand-built source instead of a game, to show that they depend on
 * nothing more. The source ties together the files, a per-run log, a shape list and a callback for
 * message boxes, and the tests watch the last two from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "core/ContentFiles.hpp"
#include "core/ContentSource.hpp"
#include "core/RunLog.hpp"
#include "runtime/Journal.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::TempDir;

// The readers with nothing of a game around them: only the files, a log and the shapes.
struct BareContent {
    // The text has two planned gaps: the level lacks color_b, and the block asks for shape 9 while
    // the shape list is empty.
    BareContent() {
        log.setQuiet(true);
        dir.write(kLevelsFile,
                  "[level_0_0]\nsolutionWidth=2\nsolution=1111\ncolor_r=1\ncolor_g=2\n"
                  "[block_0_0_0]\nshape_id=9\ncolor_r=1\ncolor_g=2\ncolor_b=3\n");
    }
    const std::vector<std::string>& logged() { return journal.history(Journal::kLog); }

    // The order of the members matters: log needs journal, files needs dir and log, and source
    // needs nearly all of them.
    TempDir dir;
    Journal journal;
    Log log{journal};
    ContentFiles files{dir.path().string(), log};
    RunLog runLog{log};
    std::vector<ShapeRef> shapes;
    std::vector<std::string> boxes;
    // The callback captures this, so a copied or moved BareContent would still report into the old
    // object.
    ContentSource source{files, runLog, shapes,
                         [this](const std::string& text) { boxes.push_back(text); }};
};

TEST(ContentSourceTest, ReadersReportToTheLogTheyAreHandedOncePerRun) {
    BareContent c;
    const std::string missingBlue = "levels.ini: [level_0_0] color_b is missing; no colour";
    ASSERT_EQ(LoadLevels(c.source, 0).size(), 1u);
    // The second reading must still return the level while adding no second line to the log.
    ASSERT_EQ(LoadLevels(c.source, 0).size(), 1u);
    EXPECT_EQ(std::count(c.logged().begin(), c.logged().end(), missingBlue), 1);
}

TEST(ContentSourceTest, ABlockLooksItsShapeUpAmongTheShapesHandedIn) {
    BareContent c;
    std::vector<BlockRef> blocks = LoadBlocks(c.source, 0, 0);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->shapeInfo, nullptr);
    ASSERT_EQ(c.boxes.size(), 1u);
    EXPECT_NE(c.boxes[0].find("id = 9"), std::string::npos) << c.boxes[0];

    auto shape = std::make_shared<ShapeTransfer>();
    shape->shapeId = 9;
    c.shapes.push_back(shape);
    // The same source now finds shape 9 without being rebuilt, and a successful lookup adds no
    // box.
    EXPECT_EQ(LoadBlocks(c.source, 0, 0)[0]->shapeInfo, shape) << "the list is read at each call";
    EXPECT_EQ(c.boxes.size(), 1u);
}

}  // namespace
}  // namespace tessera
