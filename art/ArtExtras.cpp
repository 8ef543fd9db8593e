#include <vector>

#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {

namespace {

// One falling decoration: a polyomino in one of the six colours, filling a square sprite.
void PaintFallingPiece(Image& image, const PaintRequest& request, double size,
                       const std::vector<GridCell>& cells, int columns, int rows) {
    Canvas canvas(image, request);
    Color colour = WorldColour(request.frame);
    // The longer side decides the cell size, so the columns and rows given must cover the cell
    // list or the piece would leave the sprite. A size of 64 with 3 x 3 cells gives 60 / 3 = 20.
    double cell = (size - 4) / std::max(columns, rows);
    double left = (size - columns * cell) / 2;
    // Raised by 1 to leave more room below for the block's shadow: a single cell of 20 in a sprite
    // of 24 has 1 above it and 3 below.
    double top = (size - rows * cell) / 2 - 1;
    PaintBlock(canvas, cells, left, top, cell, Opaque(colour));
}

Shape Placeholder(double w, double h, double radius) {
    return RoundRect(0.5, 0.5, w - 1, h - 1, radius);
}

}  // namespace

void PaintBackgroundImage0(Image& image, const PaintRequest& request) {
    PaintFallingPiece(image, request, 24, {{0, 0}}, 1, 1);
}

void PaintBackgroundImage1(Image& image, const PaintRequest& request) {
    // Three cells in an L; the fourth place of the 2 x 2 square stays empty.
    PaintFallingPiece(image, request, 40, {{0, 0}, {0, 1}, {1, 1}}, 2, 2);
}

void PaintBackgroundImage2(Image& image, const PaintRequest& request) {
    // Five cells in a T: the whole top row and the middle column below it.
    PaintFallingPiece(image, request, 64, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}, 3, 3);
}

void PaintGridArea(Image&, const PaintRequest&) {
    // Only gives a control its area: nothing to see.
}

void PaintAdBanner(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    constexpr double kW = 320;
    constexpr double kH = 50;
    Shape card = Placeholder(kW, kH, 5);
    canvas.fill(card, Rgba{226, 228, 230, 1});
    canvas.fill(Subtract(card, card.inflated(-1)), Rgba{150, 154, 158, 1});
    Shape badge = RoundRect(kW / 2 - 22, kH / 2 - 12, 44, 24, 6);
    canvas.fill(badge, Rgba{150, 154, 158, 1});
    TileTextStyle letters;
    letters.cell = 3;
    letters.radius = 1;
    canvas.fill(TileTextShape("AD", kW / 2, kH / 2, letters), Opaque(kWhite));
}

void PaintInterstitialCard(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    constexpr double kW = 360;
    constexpr double kH = 640;
    Shape card = Placeholder(kW, kH, 12);
    canvas.fill(card,
                Paint::Linear({0, 0}, Rgba{240, 241, 243, 1}, {0, kH}, Rgba{222, 224, 228, 1}));
    canvas.fill(Subtract(card, card.inflated(-2)), Rgba{150, 154, 158, 1});
    // The close mark, inside the top-right corner slice so it keeps its shape when stretched.
    Shape close = Circle(kW - 24, 24, 15);
    // The circle keeps within 39 of the top and right edges (24 + 15), so a corner slice has to be
    // at least that large to hold it whole.
    canvas.fill(close, Rgba{110, 114, 120, 1});
    canvas.fill(Cross(kW - 24, 24, 11, 3), Opaque(kWhite));
    TileTextStyle big;
    big.cell = 16;
    big.radius = 4;
    canvas.fill(TileTextShape("AD", kW / 2, kH / 2 - 30, big), Rgba{160, 164, 170, 1});
    TileTextStyle small;
    small.cell = 4;
    small.radius = 1.2;
    canvas.fill(TileTextShape("TAP TO CLOSE", kW / 2, kH / 2 + 50, small), Rgba{140, 144, 150, 1});
}

}  // namespace tessera
