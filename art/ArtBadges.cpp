/*
 * Paints three composite pictures: the logo, the level-completed badge and the rate-app card. Each
 * is built from back to front on a Canvas, with shadow first, then the body, its rim or highlight,
 * and the lettering or symbols last, so the order of the fills decides what stays visible. Thin
 * edges come from subtracting a moved or shrunken copy of a shape from the shape itself.
 */
#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {

void PaintLoadingLogo(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    Shape icon = RoundRect(14, 12, 192, 192, 46);
    canvas.fillSoft(icon.moved(0, 5), WithAlpha(kBlack, 0.2), 5);
    Rgba blue = Opaque(kWorldColours[5]);
    canvas.fill(icon, Paint::Linear({0, 12}, Shade(blue, 0.12), {0, 204}, Shade(blue, -0.1)));
    canvas.fill(icon, Paint::Radial({110, 60}, 150, WithAlpha(kWhite, 0.16), WithAlpha(kWhite, 0)));
    // Subtracting a copy moved down by 2.5 leaves a thin crescent along the upper edge, which
    // reads as light from above.
    canvas.fill(Subtract(icon, icon.moved(0, 2.5)), WithAlpha(kWhite, 0.35));
    constexpr double kCell = 30;
    // Centres the 5 x 5 grid on the icon, whose middle is (110, 108): 150 wide, it starts at 110 -
    // 75 = 35 and 108 - 75 = 33.
    constexpr double kLeft = 110 - 2.5 * kCell;
    constexpr double kTop = 108 - 2.5 * kCell;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            Shape slot =
                RoundRect(kLeft + col * kCell + 2, kTop + row * kCell + 2, kCell - 4, kCell - 4, 5);
            canvas.fill(slot, WithAlpha(kBlack, 0.13));
        }
    }
    // The three blocks cover 2 + 4 + 3 cells without overlapping. Together they fill the top row
    // and the middle column, forming a T; moving one block breaks the letter.
    PaintBlock(canvas, {{0, 0}, {1, 0}}, kLeft, kTop, kCell, Opaque(kWorldColours[1]));
    PaintBlock(canvas, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, kLeft + 2 * kCell, kTop, kCell,
               Opaque(kWorldColours[2]));
    PaintBlock(canvas, {{0, 0}, {0, 1}, {0, 2}}, kLeft + 2 * kCell, kTop + 2 * kCell, kCell,
               Opaque(kWorldColours[4]));
}

void PaintLevelCompletedSign(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    bool white = FoldFrame(request.frame, 2) == 1;
    // A badge: on the white world a teal pill with white words; on the coloured worlds a white
    // rim round a shaded pill, so that the white words read on every colour.
    Shape pill = RoundRect(10, 8, 300, 62, 31);
    // The shadow is painted before the frame is chosen, so under the translucent pill of frame 1
    // it shows through.
    canvas.fill(pill.moved(0, 3), WithAlpha(kInk, 0.14));
    if (white) {
        canvas.fill(pill, Rgba{0, 0, 0, 0.17});
        canvas.fill(Subtract(pill, pill.inflated(-3.5)), Opaque(kWhite));
    } else {
        canvas.fill(pill, Opaque(kAccent));
        canvas.fill(Subtract(pill, pill.moved(0, 2)), WithAlpha(kWhite, 0.4));
    }
    TileTextStyle letters;
    letters.cell = 5.0;
    letters.radius = 1.8;
    // The stars are built around (0, 0) so that one shape can be placed twice, at 31 and 289, both
    // 129 from the pill's centre at 160.
    Shape star = Star(0, 0, 10, 4.2, 5).inflated(0.8);
    Shape words = Unite(
        {TileTextShape("WELL DONE", 160, 39, letters), star.moved(31, 39), star.moved(289, 39)});
    canvas.fill(words.moved(0, 1.5), WithAlpha(kInk, 0.18));
    canvas.fill(words, Opaque(kWhite));
}

void PaintRateAppPanel(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    Shape card = RoundRect(10, 10, 380, 360, 30);
    canvas.fillSoft(card.moved(0, 5), WithAlpha(kBlack, 0.2), 7);
    canvas.fill(card, Paint::Linear({0, 10}, Opaque(kWhite), {0, 370}, Rgba{240, 250, 251, 1}));
    canvas.fill(Subtract(card, card.inflated(-3)), Opaque(kAccent));
    Shape heart = Heart(200, 36, 58);
    canvas.fill(heart.moved(0, 3), Shade(kWorldColours[1], -0.3));
    canvas.fill(heart, Opaque(kWorldColours[1]));
    canvas.fill(Circle(186, 52, 6), WithAlpha(kWhite, 0.6));
    TileTextStyle letters;
    letters.cell = 5.6;
    letters.radius = 1.9;
    canvas.fill(TileTextShape("ENJOYING", 200, 128, letters), Opaque(kInk));
    canvas.fill(TileTextShape("TESSERA?", 200, 166, letters), Opaque(kInk));
    for (int i = 0; i < 5; ++i) {
        // Counting from the middle star keeps the row centred on 200: the centres are 108, 154,
        // 200, 246 and 292.
        Shape star = Star(200 + (i - 2) * 46.0, 226, 19, 8, 5).inflated(1.5);
        canvas.fill(star.moved(0, 2.5), Shade(kStarGold, -0.3));
        canvas.fill(star, Opaque(kStarGold));
    }
}

}  // namespace tessera
