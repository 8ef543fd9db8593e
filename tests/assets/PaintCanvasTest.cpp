/*
 * Paints shapes into small images and checks single bytes of the result, mostly alpha, which is
 * byte 3 of a pixel. A Canvas draws straight into the Image it was built on, so the checks read
 * that image right after a fill. Each test makes its own images; only the paint colour is shared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/paint/PaintBleed.hpp"
#include "runtime/paint/PaintCanvas.hpp"

namespace tessera {
namespace {

// Colour channels run from 0 to 255 but alpha from 0 to 1, so this is opaque red and lands as an
// alpha byte of 255.
const Rgba kRed{255, 0, 0, 1};

TEST(PaintCanvas, EdgesAreSmoothedByCoverage) {
    Image image(10, 4);
    Canvas canvas(image, 1);
    // Left edge on a pixel boundary, right edge through the middle of pixel 6.
    canvas.fill(Rect(2, 0, 4.5, 4), kRed);
    EXPECT_EQ(image.pixel(1, 1)[3], 0);
    EXPECT_EQ(image.pixel(2, 1)[3], 255);
    EXPECT_EQ(image.pixel(5, 1)[3], 255);
    // The rectangle spans x from 2 to 6.5 and covers half of pixel 6: 0.5 * 255 = 127.5.
    EXPECT_NEAR(image.pixel(6, 1)[3], 128, 2);
    EXPECT_EQ(image.pixel(7, 1)[3], 0);
    // Straight alpha: a half-covered pixel keeps the full colour.
    EXPECT_EQ(image.pixel(6, 1)[0], 255);
}

TEST(PaintCanvas, AntialiasingOffGivesHardEdges) {
    Image image(10, 4);
    Canvas canvas(image, 1, false);
    canvas.fill(Circle(5, 2, 3.3), kRed);
    // Starting at 3 and stepping by 4 visits the alpha bytes alone.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        EXPECT_TRUE(image.rgba[i] == 0 || image.rgba[i] == 255);
    }
}

// Parts that meet edge to edge at an odd position must not let a seam through.
TEST(PaintCanvas, JoinedPartsShowNoSeam) {
    for (double at : {3.0, 3.25, 3.5, 3.8}) {
        Image image(8, 4);
        Canvas canvas(image, 1);
        // United, the two parts count as one shape. Filled one after the other with the edge at
        // 3.25, they would cover pixel 3 by 0.25 and 0.75 and blend to 1 - 0.75 * 0.25 = 0.81, a
        // visible seam.
        canvas.fill(Unite(Rect(0, 0, at, 4), Rect(at, 0, 8 - at, 4)), kRed);
        canvas.fill(Unite(Polygon({{0, 0}, {8, 0}, {0, 4}}), Polygon({{8, 0}, {8, 4}, {0, 4}})),
                    kRed);
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(image.pixel(x, 2)[3], 255) << "seam at " << x << " for an edge at " << at;
        }
    }
}

TEST(PaintCanvas, BlendsOverWhatIsThere) {
    Image image(1, 1);
    Canvas canvas(image, 1);
    canvas.fill(Rect(0, 0, 1, 1), Rgba{0, 0, 255, 1});
    canvas.fill(Rect(0, 0, 1, 1), Rgba{255, 0, 0, 0.5});
    const std::uint8_t* p = image.pixel(0, 0);
    // Half-strength red over opaque blue leaves 127.5 of each, so the tolerance of 1 admits either
    // rounding.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_NEAR(p[2], 127, 1);
    EXPECT_EQ(p[3], 255);
    canvas.erase(Rect(0, 0, 1, 1), 0.5);
    EXPECT_NEAR(image.pixel(0, 0)[3], 128, 1);
}

TEST(PaintCanvas, LargeShapesFillTheirInsideAndKeepTheirHoles) {
    Image image(120, 120);
    Canvas canvas(image, 1);
    canvas.fill(Subtract(Circle(60, 60, 55), Circle(60, 60, 20)), kRed);
    EXPECT_EQ(image.pixel(60, 60)[3], 0);    // the hole
    EXPECT_EQ(image.pixel(60, 10)[3], 255);  // the ring
    EXPECT_EQ(image.pixel(60, 30)[3], 255);
    EXPECT_EQ(image.pixel(2, 2)[3], 0);  // outside
    int partial = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        partial += image.rgba[i] > 0 && image.rgba[i] < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 200);  // both edges are smoothed
}

TEST(PaintCanvas, ScaledPaintingKeepsShapesInSpriteUnits) {
    Image image(30, 30);
    Canvas canvas(image, 3);
    // At scale 3 the span from 2 to 6 becomes pixels 6 to 17, so 5 and 18 are the first ones
    // outside.
    canvas.fill(Rect(2, 2, 4, 4), kRed);
    EXPECT_EQ(image.pixel(5, 5)[3], 0);
    EXPECT_EQ(image.pixel(6, 6)[3], 255);
    EXPECT_EQ(image.pixel(17, 17)[3], 255);
    EXPECT_EQ(image.pixel(18, 18)[3], 0);
}

TEST(PaintCanvas, ShapesBeyondTheImageAndBadScalesWriteNothingOutside) {
    Image image(6, 6);
    Canvas canvas(image, 1);
    // The centre is off the image, but the circle reaches x = 10 and so covers all six columns.
    canvas.fill(Circle(-50, 3, 60), kRed);
    canvas.fillSoft(Rect(-1e6, -1e6, 2e6, 2e6), kRed, 4);
    canvas.fill(Rect(100, 100, 5, 5), kRed);
    EXPECT_EQ(image.rgba.size(), 6u * 6u * 4u);
    EXPECT_EQ(image.pixel(5, 5)[3], 255);
    // NaN needs its own case because it fails every ordered comparison, so a test for scale <= 0
    // would let it through.
    for (double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        Image other(4, 4);
        Canvas bad(other, scale);
        bad.fill(Rect(0, 0, 4, 4), kRed);
        EXPECT_EQ(other.rgba, std::vector<std::uint8_t>(4 * 4 * 4, 0)) << scale;
    }
    Image mismatched;
    mismatched.width = 5;
    mismatched.height = 5;  // no pixels behind the size
    Canvas lying(mismatched, 1);
    // The size claims 25 pixels while the buffer is empty; the fill must neither write through it
    // nor grow it.
    lying.fill(Rect(0, 0, 5, 5), kRed);
    EXPECT_TRUE(mismatched.rgba.empty());
}

TEST(PaintCanvas, SoftFillsFadeOut) {
    Image image(40, 1);
    Canvas canvas(image, 1);
    // Only the right edge, at x = 20, crosses this one-row image. Paint is full ten pixels inside
    // it, about half on it and gone ten pixels beyond.
    canvas.fillSoft(Rect(-20, -20, 40, 40), kRed, 6);
    EXPECT_EQ(image.pixel(10, 0)[3], 255);
    EXPECT_GT(image.pixel(20, 0)[3], 100);
    EXPECT_LT(image.pixel(20, 0)[3], 155);
    EXPECT_EQ(image.pixel(30, 0)[3], 0);
}

// Transparent pixels next to paint take its colour, so filtering never pulls in black.
TEST(PaintCanvas, BleedColoursOnlyTransparentNeighbours) {
    Image image(4, 3);
    std::uint8_t* centre = image.pixel(1, 1);
    centre[0] = 200;
    centre[1] = 40;
    centre[2] = 10;
    centre[3] = 255;
    // The eight pixels around (1, 1), diagonals included, take its colour but keep alpha 0, so
    // they stay invisible. Column 3 is two steps away and stays black.
    BleedIntoTransparent(image);
    EXPECT_EQ(image.pixel(0, 0)[0], 200);
    EXPECT_EQ(image.pixel(2, 2)[1], 40);
    EXPECT_EQ(image.pixel(0, 0)[3], 0);
    EXPECT_EQ(image.pixel(3, 1)[0], 0);  // not a neighbour
    EXPECT_EQ(image.pixel(1, 1)[0], 200);
}

}  // namespace
}  // namespace tessera
