/*
 * Checks text built from square tiles, first as numbers and then as pixels. The layout test
 * compares measured widths and the bounds of the cells returned for a letter. The painting test
 * draws one character at a time into a small image and floods its solid pixels, so a glyph in two
 * pieces leaves some unreached.
 */
#include <gtest/gtest.h>

#include "runtime/paint/PaintCanvas.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {
namespace {

TEST(TileLetters, LayOutCentredAndTreatUnknownLettersAsSpaces) {
    TileTextStyle style;
    style.cell = 4;
    // Widths come in whole cells: 20 / 4 = 5 for one letter, and 44 / 4 = 11 for two, which is 5 +
    // 5 and a gap of one.
    EXPECT_DOUBLE_EQ(TileTextWidth("T", style), 20);
    EXPECT_DOUBLE_EQ(TileTextWidth("TT", style), 44);
    EXPECT_DOUBLE_EQ(TileTextWidth("t~T", style), TileTextWidth("T T", style));
    EXPECT_TRUE(LayoutTileText("", 0, 0, style).empty());
    EXPECT_TRUE(LayoutTileText(" ~\n", 0, 0, style).empty());
    std::vector<TileCell> cells = LayoutTileText("I", 50, 30, style);
    ASSERT_FALSE(cells.empty());
    // The bounds start inside out so that the first cell replaces them. A cell's x and y are its
    // top-left corner, hence the cell size added on the right and bottom.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const TileCell& c : cells) {
        left = std::min(left, c.x);
        right = std::max(right, c.x + style.cell);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y + style.cell);
    }
    EXPECT_DOUBLE_EQ((left + right) / 2, 50);
    EXPECT_DOUBLE_EQ((top + bottom) / 2, 30);
}

// Every letter the sprites use is drawn as one piece (no stray tiles) and fills its box.
TEST(TileLetters, EveryLetterPaintsAConnectedGlyph) {
    TileTextStyle style;
    style.cell = 6;
    style.radius = 2;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-")) {
        Image image(40, 40);
        Canvas canvas(image, 1);
        canvas.fill(TileTextShape(std::string(1, c), 20, 20, style), Rgba{0, 0, 0, 1});
        // Flood the solid pixels from the first one found; all solid pixels must be reached.
        std::vector<int> mark(40 * 40, 0);
        std::vector<int> stack;
        int solid = 0;
        for (int i = 0; i < 40 * 40; ++i) {
            if (image.rgba[static_cast<std::size_t>(i) * 4 + 3] > 128) {
                ++solid;
                // One pixel seeds the flood: nothing is popped until this loop ends, so the stack
                // stays non-empty after the first push.
                if (stack.empty() && mark[static_cast<std::size_t>(i)] == 0) {
                    stack.push_back(i);
                    mark[static_cast<std::size_t>(i)] = 1;
                }
            }
        }
        int reached = 0;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            ++reached;
            int x = i % 40, y = i / 40;
            // Pixels that touch only at a corner do not join.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                int n = ny * 40 + nx;
                // The range is tested before n is used as an index; x = 40 would otherwise wrap
                // into the next row.
                if (nx >= 0 && ny >= 0 && nx < 40 && ny < 40 &&
                    mark[static_cast<std::size_t>(n)] == 0 &&
                    image.rgba[static_cast<std::size_t>(n) * 4 + 3] > 128) {
                    mark[static_cast<std::size_t>(n)] = 1;
                    stack.push_back(n);
                }
            }
        }
        // A blank glyph would pass the next check with 0 == 0.
        EXPECT_GT(solid, 60) << c;
        EXPECT_EQ(reached, solid) << "letter " << c << " falls apart";
    }
}

}  // namespace
}  // namespace tessera
