/*
 * Checks how the board's size and corners follow from the view, the silhouette and the platform,
 * and how a world's colour is found. The first test hands a made-up level straight to
 * ComputeBoardPositionAndDimensions; the others mostly read the globals that a fixture level has
 * set. A tile is 40 pixels, which ties the sizes in tiles to the corners in pixels.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "puzzle/Board.hpp"
#include "startup/Settings.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;
using testing::TestGame;

// A level whose silhouette is one row of `width` tiles.
LevelTransfer Row(int width) {
    LevelTransfer level;
    level.solutionWidth = width;
    level.solutionHeight = 1;
    level.solution = Grid(width, 1, 1);
    return level;
}

TEST(Board, IsCentredOnWholeTilesWithTheSilhouettesParity) {
    struct Case {
        int silhouette;
        int boardWidth;
        double left;
    };
    // A port 10.5 tiles wide: 10 whole tiles, one fewer when the parity needs it, less the
    // free column at each side.
    for (Case c : {Case{4, 8, 50}, Case{5, 7, 70}}) {
        TestGame t;
        t.start();
        InitGlobals(t.game);
        View& v = t.rt().view(0);
        // Set after start and InitGlobals, just before the computation that has to read it.
        v.port = v.area = Rect{0, 0, 420, 854};
        ComputeBoardPositionAndDimensions(t.game, Row(c.silhouette));
        const Globals& g = t.g();
        EXPECT_EQ(g.Board_WidthInTiles, c.boardWidth);
        // The rest of the width is split evenly: (420 - 8 x 40) / 2 = 50 and (420 - 7 x 40) / 2 =
        // 70.
        EXPECT_EQ(g.BoardTopLeftCorner_X, c.left);
        EXPECT_EQ(g.BoardBottomDownCorner_X, c.left + c.boardWidth * 40);
        EXPECT_EQ((g.Board_WidthInTiles - c.silhouette) % 2, 0) << "the silhouette centres";
        EXPECT_EQ(g.Board_HeightInTiles, 16);
        EXPECT_EQ(g.BoardBottomDownCorner_Y, 754);
        // 754 is 854 - 100; sixteen rows of 40 above it put the top edge at 114.
        EXPECT_EQ(g.BoardTopLeftCorner_Y, 754 - 16 * 40);
    }
}

TEST(Board, TheBottomMarginKeepsRoomForTheBannerWhereThereAreAds) {
    PuzzleGame desktop(0, 0);
    PuzzleGame phone(0, 0, SystemInfo{OsKind::Android, Size{480, 854}});
    EXPECT_EQ(desktop.g().BoardBottomDownCorner_Y, 854 - 100);
    EXPECT_EQ(phone.g().BoardBottomDownCorner_Y, 854 - 85);
    EXPECT_EQ(desktop.rt().backgroundLayer().y, desktop.g().BoardTopLeftCorner_Y)
        << "the board frame lies on the board";
}

TEST(Board, EmptyLeadingColumnsShiftTheSilhouetteRight) {
    PuzzleGame p(2, 0);
    const Globals& g = p.g();
    EXPECT_EQ(g.Board_WidthInTiles, 10);
    // (10 - 2) / 2 = 4: the empty columns take no part in the centring.
    EXPECT_EQ(g.solutionLeftMarginInTiles, 4) << "from the occupied width, 2";
    std::vector<int> columns;
    for (const SolutionTile* tile : p.rt().all<SolutionTile>()) {
        columns.push_back(tile->tilePosX);
    }
    // Margin 4 plus grid columns 2 and 3, once for each of two rows: the empty columns still count
    // when a tile is placed.
    EXPECT_EQ(columns, (std::vector<int>{6, 7, 6, 7}));
    EXPECT_EQ(p.rt().backgroundColor(), (Color{246, 160, 25})) << "the world's colour";
}

TEST(Board, WorldsWithoutAGameColourGetTheMenusAndSaySoOnce) {
    TestGame t;
    InitGlobals(t.game);
    EXPECT_EQ(WorldGameColor(t.game, 7), t.g().NonGameRoomBackgroundColor);
    // The repeated call must give the same colour without adding a second line to the log.
    EXPECT_EQ(WorldGameColor(t.game, 7), t.g().NonGameRoomBackgroundColor);
    int lines = 0;
    for (const auto& line : t.journal().history(Journal::kLog)) {
        lines += line.find("World 7 has no game colour") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(GetHighestBlockSquarePosY(t.game), 10000) << "no block squares on the screen";
}

}  // namespace
}  // namespace tessera
