/*
 * Paints the cards of the world and level choice, and the overlays and marks that go with them,
 * each into an image of its own. The painters work from back to front on a Canvas, so later fills
 * cover earlier ones. Where the picture depends on the world, the request's frame is folded into 0
 * to 5 first, because the code compares it with 0 and 4 directly. The card outlines come from
 * shared shape functions, so an overlay still fits its card when the outline's numbers change.
 */
#include <algorithm>
#include <vector>

#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {

namespace {

// World card: 360 x 200, the text band from y 96 down, a transparent gap at the bottom.
constexpr double kWorldW = 360;
constexpr double kWorldCardTop = 4;
constexpr double kWorldCardH = 176;
constexpr double kWorldLip = 5;
constexpr double kWorldBandTop = 98;

// Spans x 12 to 348 and y 4 to 180; the lip reaches y 185, which leaves 15 units of the image
// below it for the soft shadow.
Shape WorldCard() {
    return RoundRect(12, kWorldCardTop, kWorldW - 24, kWorldCardH, 24);
}

// The card with its lip: what the overlays cover.
Shape WorldCardWithLip() {
    return Unite(WorldCard(), WorldCard().moved(0, kWorldLip));
}

// Level card: 108 x 92; the number sits at (54, 37), the solved mark at (80, 62).
Shape LevelCard() {
    return RoundRect(7, 2, 94, 80, 16);
}
constexpr double kLevelLip = 4;

Shape LevelCardWithLip() {
    return Unite(LevelCard(), LevelCard().moved(0, kLevelLip));
}

// The band along the bottom of the world card where the name and the count are written.
Rgba WorldBandColour(int world) {
    // WorldFace already gives these two pale worlds a deeper colour, so only the others are shaded
    // to set the band off from the card.
    if (world == 0 || world == 4) {
        return Opaque(WorldFace(world));
    }
    return Shade(WorldColour(world), -0.12);
}

using Piece = std::vector<GridCell>;

// The polyominoes that decorate each world's card, left to right.
const std::vector<Piece>& WorldMotif(int world) {
    // Pieces are measured from column 0 and row 0, so each must touch both. From 16 columns on,
    // gaps included, another piece makes the whole row's cells smaller.
    static const std::vector<std::vector<Piece>> kMotifs{
        {{{0, 0}, {1, 0}, {1, 1}},
         {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {{0, 0}, {0, 1}},
         {{1, 0}, {0, 1}, {1, 1}}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}},
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {{{0, 0}, {1, 0}, {0, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         {{1, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 2}},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {0, 1}}},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 2}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},
         {{0, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {1, 0}, {2, 0}, {0, 1}},
         {{0, 0}, {0, 1}, {0, 2}},
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}},
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {{0, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}},
         {{0, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{1, 0}, {1, 1}, {0, 2}, {1, 2}}},
    };
    return kMotifs[static_cast<std::size_t>(FoldFrame(world, kWorldCount))];
}

GridCell Extent(const Piece& piece) {
    GridCell size;
    for (const GridCell& c : piece) {
        size.col = std::max(size.col, c.col + 1);
        size.row = std::max(size.row, c.row + 1);
    }
    return size;
}

// The world's pieces stand side by side on one line, centred on the card.
void PaintWorldMotif(Canvas& canvas, int world) {
    constexpr double kBaseline = 84;
    const std::vector<Piece>& motif = WorldMotif(world);
    // Each piece adds its width and one empty column; starting at -1 drops the gap after the last.
    // World 0 has widths 2, 3, 2, 3, 1 and 2, so 13 + 6 - 1 = 18 columns.
    int columns = -1;
    for (const Piece& piece : motif) {
        columns += Extent(piece).col + 1;
    }
    // 18 columns give cells of about 16.7, while 15 would give 20 and are held at 19. The max
    // keeps an empty motif, with -1 columns, from giving a negative size.
    double kCell = std::min(19.0, 300.0 / std::max(columns, 1));
    double left = kWorldW / 2 - columns * kCell / 2;
    for (std::size_t i = 0; i < motif.size(); ++i) {
        const Piece& piece = motif[i];
        GridCell size = Extent(piece);
        // Two rows of 19 start at y 46 and three at y 27, so all pieces stand on the same line
        // above the band.
        double top = kBaseline - size.row * kCell;
        if (world == 0) {
            // Skips colour 0, white, which would be lost on this card; the sixth piece wraps round
            // to colour 1.
            Color c = kWorldColours[1 + i % (kWorldCount - 1)];
            PaintBlock(canvas, piece, left, top, kCell, Opaque(c));
        } else {
            Shape shape = PolyominoShape(piece, left, top, kCell, 3);
            canvas.fill(shape, WithAlpha(kWhite, i % 2 == 0 ? 0.36 : 0.24));
            canvas.fill(Subtract(shape, shape.inflated(-1.5)), WithAlpha(kWhite, 0.3));
        }
        left += (size.col + 1) * kCell;
    }
}

}  // namespace

void PaintWorldPanel(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    int world = FoldFrame(request.frame, kWorldCount);
    Shape card = WorldCard();
    Rgba face = world == 0 ? Rgba{250, 255, 255, 1} : Opaque(WorldColour(world));
    Rgba lip = world == 0 ? Opaque(kAccent) : Opaque(WorldColour(world));
    // This supplies the shadow and the lip. The gradient painted next covers the button's face, so
    // the lip's colour stays visible only below the card.
    PaintRaisedButton(canvas, card, lip, false, kWorldLip);
    canvas.fill(card,
                Paint::Linear({0, kWorldCardTop}, Shade(face, 0.08), {0, kWorldBandTop}, face));
    // Cutting the band out of the card gives it the card's rounded bottom corners.
    Shape band = Intersect(card, Rect(0, kWorldBandTop, kWorldW, 200));
    Rgba bandColour = WorldBandColour(world);
    canvas.fill(band,
                Paint::Linear({0, kWorldBandTop}, bandColour, {0, 180}, Shade(bandColour, -0.05)));
    canvas.fill(Rect(12, kWorldBandTop, kWorldW - 24, 2), WithAlpha(Shade(bandColour, -0.2), 0.5));
    if (world == 0) {
        // The near-white card needs an outline; it goes on after the gradient, which would hide
        // it.
        canvas.fill(Subtract(card, card.inflated(-3)), Opaque(kAccent));
    }
    PaintWorldMotif(canvas, world);
    // Taking away a copy 1.6 lower leaves a thin strip along the upper edge, which reads as a
    // highlight.
    canvas.fill(Subtract(card, card.moved(0, 1.6)), WithAlpha(kWhite, 0.4));
}

void PaintWorldPanelLocked(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    Shape card = WorldCardWithLip().inflated(0.5);
    // At 0.62 the card still shows faintly through. The band gets a second, denser layer, so its
    // world colour nearly disappears.
    canvas.fill(card, WithAlpha(Color{236, 242, 244}, 0.62));
    canvas.fill(Intersect(card, Rect(0, kWorldBandTop, kWorldW, 200)),
                WithAlpha(Color{214, 224, 228}, 0.9));
    // The padlock sits over the motif; the band keeps room for the name and what opens it.
    PaintPadlock(canvas, kWorldW / 2, 52, 44, WithAlpha(kInk, 0.72));
}

void PaintWorldPanelClicked(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    canvas.fill(WorldCardWithLip().inflated(0.5), WithAlpha(kInk, 0.22));
}

void PaintLevelPanel(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    int world = FoldFrame(request.frame, kWorldCount);
    Rgba face = Opaque(WorldFace(world));
    Shape card = LevelCard();
    PaintRaisedButton(canvas, card, face, false, kLevelLip);
    if (world == 0) {
        // A ring 2 wide, from 3.5 to 5.5 inside the card's edge.
        Shape ring = Subtract(card.inflated(-3.5), card.inflated(-5.5));
        canvas.fill(ring, WithAlpha(kWhite, 0.85));
    }
}

void PaintLevelPadlock(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    canvas.fill(LevelCardWithLip().inflated(0.5), WithAlpha(Color{240, 246, 248}, 0.5));
    PaintPadlock(canvas, 54, 39, 36, WithAlpha(kWhite, 0.96));
}

void PaintLevelPanelClicked(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    canvas.fill(LevelCardWithLip().inflated(0.5), WithAlpha(kInk, 0.24));
}

void PaintLevelSolvedMark(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    int world = FoldFrame(request.frame, kWorldCount);
    // The disc ends at y 26.5 of 30, which leaves room for its shadow below.
    Shape disc = Circle(15, 14.5, 12);
    canvas.fillSoft(disc.moved(0, 1.2), WithAlpha(kBlack, 0.22), 1.2);
    canvas.fill(disc, Opaque(kWhite));
    // A star in the plain world colour would hardly show on the white disc for worlds 0 and 4, so
    // these take the accent and gold instead.
    Rgba star = world == 0   ? Opaque(kAccent)
                : world == 4 ? Opaque(kStarGold)
                             : Shade(WorldColour(world), -0.05);
    canvas.fill(Star(15, 15, 9.2, 4.0, 5).inflated(0.8), star);
}

// A soft golden glow around the card, drawn behind it: the next level to play.
void PaintLevelNextMark(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    Shape card = LevelCardWithLip();
    // The fill also covers the card's inside, so drawn over the card it would hide the card and
    // its number.
    canvas.fillSoft(card.inflated(3), WithAlpha(kStarGold, 0.9), 3);
    canvas.fill(Subtract(card.inflated(4.5), card.inflated(1)), Opaque(kStarGold));
}

// A golden pill with "NEW" in the game's tile lettering.
void PaintWorldNewBadge(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    Shape pill = RoundRect(4, 3, 72, 28, 14);
    canvas.fillSoft(pill.moved(0, 1.5), WithAlpha(kBlack, 0.25), 1.5);
    canvas.fill(pill, Opaque(kStarGold));
    TileTextStyle style;
    style.cell = 3.2;
    style.radius = 0.8;
    // (40, 17) is the centre of the pill, which spans x 4 to 76 and y 3 to 31; move both together.
    canvas.fill(TileTextShape("NEW", 40, 17, style), Opaque(kInk));
}

}  // namespace tessera
