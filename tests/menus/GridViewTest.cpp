#include <gtest/gtest.h>

#include <vector>

#include "menus/GridView.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TestGame;

// An item of the grid shaped like a level panel (108 x 92, placed by the centre of its top
// edge) that counts its taps.
class Cell : public GameEntity {
  public:
    static constexpr int kTypeNumber = 9100;
    static constexpr const char* kTypeName = "Cell";
    int taps = 0;

  protected:
    void onCreate() override { sprite = art().levelPanel; }
    void onUserEvent(int n) override { taps += n == 1 ? 1 : 0; }
};

// A grid like the level selection's: below a 90-pixel band, 4 columns of 108 x 92 cells with
// 14 pixels between rows. The screen is emptied first so that nothing else reacts.
class GridViewTest : public ::testing::Test {
  protected:
    static constexpr double kTop = 90;
    static constexpr double kHeight = 764;

    void SetUp() override {
        tg.start();
        for (Entity* e : tg.rt().liveEntities()) {
            e->destroy();
        }
    }

    ui_GridView& makeGrid(int itemCount) {
        ui_GridView& grid = tg.rt().create<ui_GridView>(0, 0);
        grid.setRect(0, kTop, 480, kHeight);
        grid.rowHeight = 92;
        grid.columnWidth = 108;
        grid.columnsNumber = 4;
        grid.rowsMargin = 14;
        for (int i = 0; i < itemCount; ++i) {
            Cell& c = tg.rt().create<Cell>(0, 0);
            c.visible = false;
            grid.storeItem(static_cast<std::size_t>(i), c.id());
            cells.push_back(&c);
        }
        grid.userEvent(1);
        return grid;
    }

    void frame(double x, double y, bool down, double frameTime = 1.0 / 60) {
        FrameInput in = testing::TestRuntime::pointer(x, y, down);
        in.frameTime = frameTime;
        tg.frames(1, in);
    }
    // Down at y0, even steps to y1 over `frames` frames of `frameTime`, up at y1 in a frame of
    // 1/60 s (whose step already moves the content).
    void swipe(double x, double y0, double y1, int frames, double frameTime) {
        frame(x, y0, true, frameTime);
        for (int i = 1; i < frames; ++i) {
            frame(x, y0 + (y1 - y0) * i / (frames - 1), true, frameTime);
        }
        frame(x, y1, false);
    }
    void idle(int n) {
        for (int i = 0; i < n; ++i) {
            frame(tg.rt().input().x, tg.rt().input().y, false);
        }
    }

    TestGame tg;
    std::vector<Cell*> cells;
};

TEST_F(GridViewTest, TenItemsInFourColumnsMakeThreeCentredRowsThatFit) {
    ui_GridView& grid = makeGrid(10);
    EXPECT_EQ(grid.itemsNumber, 10);
    EXPECT_EQ(grid.rowsNumber, 3);
    EXPECT_EQ(grid.columnsPositions, (std::vector<double>{78, 186, 294, 402}));
    EXPECT_EQ(grid.bottomline, kHeight - (3 * 92 + 2 * 14));
    EXPECT_EQ(grid.noscroll, 1);
    EXPECT_EQ(grid.topMargin, -92);
    EXPECT_EQ(grid.bottomMargin, kHeight);
    // The last row holds two items, in the first two columns: placed by the layout itself, before
    // any frame draws them (a screen opens at the end of a frame, and whatever reads the items'
    // places before the next one must find them where they will be shown), and kept there.
    for (int frames : {0, 1}) {
        idle(frames);
        EXPECT_EQ(cells[8]->x, 78);
        EXPECT_EQ(cells[9]->x, 186);
        EXPECT_EQ(cells[9]->y, kTop + 2 * 106);
        EXPECT_TRUE(cells[9]->visible);
    }
    // Everything fits: a drag and a quick swipe leave the content at rest.
    swipe(300, 600, 300, 6, 1.0 / 60);
    idle(30);
    EXPECT_EQ(grid.drawy, 0);
    EXPECT_EQ(grid.flicked, 0);
}

TEST_F(GridViewTest, RowsFarBeyondEitherEdgeAreHiddenButStayInPlace) {
    ui_GridView& grid = makeGrid(80);  // 20 rows
    grid.drawy = -400;
    idle(1);
    // Row 0 lies at -400 (more than a row above the top): hidden, yet where its row is.
    EXPECT_FALSE(cells[0]->visible);
    EXPECT_EQ(cells[0]->y, kTop - 400);
    // Row 3 at -400 + 318 = -82 is within the redundant row above; row 11 at 766 is beyond.
    EXPECT_TRUE(cells[12]->visible);
    EXPECT_TRUE(cells[43]->visible);  // row 10 at 660
    EXPECT_FALSE(cells[44]->visible);
    EXPECT_EQ(cells[44]->y, kTop - 400 + 11 * 106);
}

TEST_F(GridViewTest, ShortVerticalMovementIsATapHoweverLongAndWherever) {
    ui_GridView& grid = makeGrid(80);
    frame(100, 130, true);
    for (int i = 0; i < 60; ++i) {
        frame(100 + 3 * i, 130 + i, true);  // far sideways and 59 px down in between
    }
    frame(300, 144, true);
    frame(300, 144, false);
    // The content followed the pointer 14 px down, so cell 2 (column 2) lay under it; the
    // release frame's step starts pulling it back.
    EXPECT_NEAR(grid.drawy, 14 * 11 / 12.0, 1e-9);
    EXPECT_EQ(grid.flicked, 0);
    EXPECT_EQ(cells[2]->taps, 1);
    int total = 0;
    for (Cell* c : cells) {
        total += c->taps;
    }
    EXPECT_EQ(total, 1);
    // A tap in the gap between two rows reaches nobody.
    idle(120);
    frame(78, kTop + 92 + 7, true);
    frame(78, kTop + 92 + 7, false);
    EXPECT_EQ(cells[0]->taps + cells[4]->taps, 0);
}

TEST_F(GridViewTest, QuickSwipeFlicksAndTheFlickDiesAway) {
    ui_GridView& grid = makeGrid(80);
    // 100 px upwards in 120 ms: six frames of 20 ms from the press to the release.
    swipe(200, 500, 400, 6, 0.02);
    // The release gives -380; its own frame's step already decays it once and moves the
    // content by 0.9 x 380 x 7.5 / 60 (about 43 px).
    EXPECT_NEAR(grid.flicked, -380 * 0.9, 1e-9);
    EXPECT_NEAR(grid.drawy, -100 - 0.9 * 380 * 7.5 / 60, 1e-9);
    idle(300);
    EXPECT_NEAR(grid.drawy, -100 - 380 * 7.5 / 60 * 9, 1e-6);
    EXPECT_EQ(grid.rubberbanding, 0);
}

TEST_F(GridViewTest, NewPressStopsARunningFlick) {
    ui_GridView& grid = makeGrid(80);
    swipe(200, 500, 400, 6, 0.02);
    idle(3);
    frame(200, 300, true);
    EXPECT_EQ(grid.flicked, 0);
    double at = grid.drawy;
    frame(200, 300, true);
    EXPECT_EQ(grid.drawy, at);
}

TEST_F(GridViewTest, SlowDragLeavesNoFlick) {
    ui_GridView& grid = makeGrid(80);
    swipe(200, 500, 400, 30, 1.0 / 60);  // exactly 500 ms
    EXPECT_EQ(grid.flicked, 0);
    idle(60);
    EXPECT_DOUBLE_EQ(grid.drawy, -100);
}

TEST_F(GridViewTest, RubberBandRemovesATwelfthOfTheOvershootPerFrame) {
    ui_GridView& grid = makeGrid(80);
    // Released 90 px past the top, slowly; the release frame's step is the band's first.
    swipe(200, 300, 390, 40, 1.0 / 60);
    EXPECT_NEAR(grid.drawy, 90 * 11 / 12.0, 1e-9);
    EXPECT_EQ(grid.rubberbanding, 1);
    idle(1);
    EXPECT_NEAR(grid.drawy, 90 * 121 / 144.0, 1e-9);
    idle(200);
    EXPECT_NEAR(grid.drawy, 0, 1e-3);
    EXPECT_GE(grid.drawy, 0);

    // The same at the far end: the band pulls up towards the bottom line.
    grid.drawy = grid.bottomline;
    swipe(200, 500, 410, 40, 1.0 / 60);
    EXPECT_NEAR(grid.drawy, grid.bottomline - 90 * 11 / 12.0, 1e-9);
}

TEST_F(GridViewTest, DraggingPastAThirdOfTheHeightEndsTheGesture) {
    ui_GridView& grid = makeGrid(80);
    double third = 254;  // 764 div 3
    frame(200, 300, true);
    frame(200, 300 + third, true);
    EXPECT_EQ(grid.mouse_move, 1);  // exactly a third is still allowed
    frame(200, 301 + third, true);
    EXPECT_EQ(grid.mouse_move, 0);
    EXPECT_EQ(grid.drawy, third + 1);
    // The pointer no longer drags; the band starts on the next frame and pulls the content
    // back while the pointer goes on moving.
    frame(200, 600, true);
    EXPECT_EQ(grid.rubberbanding, 1);
    double pulled = grid.drawy;
    frame(200, 700, true);
    EXPECT_LT(grid.drawy, pulled);
    // Coming back near the start and releasing there is no tap: the gesture is over.
    frame(200, 305, true);
    frame(200, 305, false);
    for (Cell* c : cells) {
        EXPECT_EQ(c->taps, 0);
    }
}

TEST_F(GridViewTest, SwitchedOffControlIgnoresThePointer) {
    ui_GridView& grid = makeGrid(80);
    grid.uiMouseHandle = 0;
    swipe(100, 500, 300, 6, 1.0 / 60);
    frame(100, 130, true);
    frame(100, 130, false);
    EXPECT_EQ(grid.drawy, 0);
    EXPECT_EQ(cells[0]->taps, 0);
}

TEST_F(GridViewTest, GridWithoutItemsOrColumnsIsHarmless) {
    ui_GridView& grid = tg.rt().create<ui_GridView>(0, 0);
    grid.setRect(0, 0, 480, 854);
    grid.userEvent(1);  // no columns set, only the placeholder entry
    EXPECT_EQ(grid.rowsNumber, 1);
    frame(100, 100, true);
    frame(100, 100, false);
    idle(2);
    EXPECT_EQ(grid.drawy, 0);
}

}  // namespace
}  // namespace tessera
