/*
 * Paints the buttons, mostly in two families: round ones go through PaintRoundButton and pills
 * through PaintPillButton, while PaintMaybeLaterButton builds its own ringed circle. They all rest
 * on PaintRaisedButton for the lip and face, and take the sink of a pressed face from PressedShift
 * so that icon or lettering moves with it. Where a button varies by world, its frames come in
 * pairs, released then pressed, so the world is frame / 2 and an odd frame is pressed.
 */
#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {

namespace {

// Depth of the lip below a round face. PressedShift turns 3 into 2, so a pressed face still leaves
// 1 of the lip showing.
constexpr double kRoundLip = 3;

// A round button, 44 x 44 unless said otherwise, with an icon; the icon sinks with the face
// when pressed.
template <typename Icon>
void PaintRoundButton(Image& image, const PaintRequest& request, Rgba face, bool pressed, Icon icon,
                      double size = 44) {
    Canvas canvas(image, request);
    double centre = size / 2;
    // The face sits 1.5 above the centre to leave room for the lip. At size 44 it is a circle of
    // radius 19 round y = 20.5, reaching from 1.5 to 39.5, and the lip ends at 42.5.
    double faceY = centre - 1.5;
    PaintRaisedButton(canvas, Circle(centre, faceY, centre - 3), face, pressed, kRoundLip);
    icon(canvas, centre, faceY + (pressed ? PressedShift(kRoundLip) : 0));
}

// A game-screen button in the back button's colours for its world, at `size`.
template <typename Icon>
void PaintGameRoundButton(Image& image, const PaintRequest& request, double size, Icon icon) {
    // Frame 5, for example, is world 2 pressed. The colours chosen below repeat those of
    // PaintGameBackButton, so a change to one has to be made in the other for the buttons to
    // match.
    int frame = FoldFrame(request.frame, 2 * kWorldCount);
    int world = frame / 2;
    bool pressed = frame % 2 == 1;
    Rgba face = Opaque(kAccent);
    Rgba ink = Opaque(kWhite);
    if (world != 0) {
        face = Rgba{255, 255, 255, 0.94};
        // The icon takes the world's own colour, darkened to read on the near-white face; world 4
        // is darkened more than the others.
        ink = Shade(WorldFace(world), world == 4 ? -0.2 : -0.08);
    }
    PaintRoundButton(
        image, request, face, pressed,
        [&](Canvas& canvas, double x, double y) { icon(canvas, x, y, ink); }, size);
}

// Leaves the size at its default of 44. The arrow is placed 1 left of the centre and follows the
// pressed shift through the y it is handed.
void PaintBackButton(Image& image, const PaintRequest& request, Rgba face, Rgba arrow,
                     bool pressed) {
    PaintRoundButton(image, request, face, pressed, [&](Canvas& canvas, double x, double y) {
        canvas.fill(BackArrow(x - 1, y, 20, 4.5), arrow);
    });
}

// A wide pill-shaped button with a lettered face.
// A pill button's face: 1.5 from the top, leaving room below for its lip and shadow.
constexpr double kPillFaceTop = 1.5;

// The 4 taken off besides the lip is the 1.5 above the face plus 2.5 below the lip for the shadow.
// A button 80 high with a lip of 6 has a face of 70, from 1.5 to 71.5, and its lip ends at 77.5.
double PillFaceHeight(double height, double lip) {
    return height - lip - 4;
}

// Where the content of a pill button `height` high with that lip is centred.
double PillFaceMiddle(double height, double lip) {
    return PillFaceHeight(height, lip) / 2 + kPillFaceTop;
}

// Expects the content where it belongs on a released button, centred on PillFaceMiddle for the
// same height and lip. The pressed shift is added here, so a caller that added it too would move
// the content twice.
void PaintPillButton(Image& image, const PaintRequest& request, double width, double height,
                     Rgba face, double lip, const Shape& content) {
    Canvas canvas(image, request);
    bool pressed = FoldFrame(request.frame, 2) == 1;
    double faceHeight = PillFaceHeight(height, lip);
    // A corner radius of half the face height turns both ends into half circles.
    Shape pill = RoundRect(4, kPillFaceTop, width - 8, faceHeight, faceHeight / 2);
    PaintRaisedButton(canvas, pill, face, pressed, lip);
    double shift = pressed ? PressedShift(lip) : 0;
    Shape moved = content.moved(0, shift);
    // A darker copy of the content, 1.5 lower, goes under the white one to set it off from the
    // face.
    canvas.fill(moved.moved(0, 1.5), WithAlpha(Shade(face, -0.45), 0.35));
    canvas.fill(moved, Opaque(kWhite));
}

// Keeps the corner rounding in proportion to the letter size: a cell of 6 gets a radius of 2.1.
TileTextStyle ButtonLetters(double cell) {
    TileTextStyle style;
    style.cell = cell;
    style.radius = cell * 0.35;
    return style;
}

}  // namespace

void PaintGameBackButton(Image& image, const PaintRequest& request) {
    int frame = FoldFrame(request.frame, 2 * kWorldCount);
    int world = frame / 2;
    bool pressed = frame % 2 == 1;
    if (world == 0) {
        PaintBackButton(image, request, Opaque(kAccent), Opaque(kWhite), pressed);
        return;
    }
    Rgba arrow = Shade(WorldFace(world), world == 4 ? -0.2 : -0.08);
    PaintBackButton(image, request, Rgba{255, 255, 255, 0.94}, arrow, pressed);
}

void PaintGameHintButton(Image& image, const PaintRequest& request) {
    PaintGameRoundButton(image, request, 40, [](Canvas& canvas, double x, double y, Rgba ink) {
        canvas.fill(LightBulb(x, y, 22), ink);
    });
}

void PaintGameResetButton(Image& image, const PaintRequest& request) {
    PaintGameRoundButton(image, request, 40, [](Canvas& canvas, double x, double y, Rgba ink) {
        canvas.fill(TurnArrow(x, y, 20, 3.6), ink);
    });
}

void PaintWorldBackButton(Image& image, const PaintRequest& request) {
    bool pressed = FoldFrame(request.frame, 2) == 1;
    PaintBackButton(image, request, Opaque(kAccent), Opaque(kWhite), pressed);
}

// Reverses the scheme of the game screen's back button: in worlds other than 0 the face carries
// the world's colour and the arrow is white.
void PaintLevelBackButton(Image& image, const PaintRequest& request) {
    int frame = FoldFrame(request.frame, 2 * kWorldCount);
    int world = frame / 2;
    bool pressed = frame % 2 == 1;
    if (world == 0) {
        // The white world's button is white with a teal arrow, like its cards.
        PaintBackButton(image, request, Rgba{250, 255, 255, 1}, Opaque(kAccent), pressed);
        return;
    }
    PaintBackButton(image, request, Opaque(WorldFace(world)), Opaque(kWhite), pressed);
}

void PaintPlayButton(Image& image, const PaintRequest& request) {
    constexpr double kW = 200;
    constexpr double kH = 80;
    constexpr double kLip = 6;
    double mid = PillFaceMiddle(kH, kLip);
    TileTextStyle letters = ButtonLetters(6);
    double textW = TileTextWidth("PLAY", letters);
    double gap = 14;
    double triangle = 30;
    // Centres triangle, gap and word as one group. If the word were 100 wide, the group would be
    // 144 and start at 28, with the triangle centred on 43 and the word on 122, leaving 28 on the
    // right as well.
    double left = (kW - (triangle + gap + textW)) / 2;
    Shape content = Unite(PlayTriangle(left + triangle / 2, mid, triangle),
                          TileTextShape("PLAY", left + triangle + gap + textW / 2, mid, letters));
    PaintPillButton(image, request, kW, kH, Opaque(kWorldColours[2]), kLip, content);
}

void PaintSoundButton(Image& image, const PaintRequest& request) {
    bool off = FoldFrame(request.frame, 2) == 1;
    // The frame tells sound on from sound off, so the button is always painted released.
    PaintRoundButton(image, request, Opaque(kAccent), false,
                     [&](Canvas& canvas, double x, double y) {
                         // The speaker sits 5 left of the centre to make room for the waves or the
                         // cross. The waves use the same x because their arcs are centred close to
                         // the mouth of the speaker.
                         canvas.fill(Speaker(x - 5, y, 22), Opaque(kWhite));
                         if (off) {
                             canvas.fill(Cross(x + 8, y, 8, 3.2), Opaque(kWhite));
                         } else {
                             canvas.fill(SpeakerWaves(x - 5, y, 26, 2.8), Opaque(kWhite));
                         }
                     });
}

void PaintRateNowButton(Image& image, const PaintRequest& request) {
    constexpr double kW = 240;
    constexpr double kH = 64;
    constexpr double kLip = 5;
    double mid = PillFaceMiddle(kH, kLip);
    TileTextStyle letters = ButtonLetters(5.6);
    double textW = TileTextWidth("RATE", letters);
    // A star reaches 14.2 from its centre, 13 plus the inflation of 1.2, so 26 leaves about 12
    // between the word and each star.
    double starX = textW / 2 + 26;
    Shape content = Unite({TileTextShape("RATE", kW / 2, mid, letters),
                           Star(kW / 2 - starX, mid, 13, 5.6, 5).inflated(1.2),
                           Star(kW / 2 + starX, mid, 13, 5.6, 5).inflated(1.2)});
    PaintPillButton(image, request, kW, kH, Opaque(kWorldColours[2]), kLip, content);
}

void PaintMaybeLaterButton(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    bool pressed = FoldFrame(request.frame, 2) == 1;
    constexpr double kC = 28;
    constexpr double kFaceY = 26.5;
    constexpr double kLip = 3;
    Shape face = Circle(kC, kFaceY, 22);
    // Shadow and white ring go down before the raised button, which then covers all but the outer
    // 3 of the ring at the sides. The ring takes the same pressed shift as the face, so the two
    // stay concentric.
    canvas.fillSoft(face.inflated(2.5).moved(0, kLip), WithAlpha(kBlack, 0.18), 1.6);
    canvas.fill(face.inflated(3).moved(0, pressed ? PressedShift(kLip) : 0),
                pressed ? Rgba{214, 222, 226, 1} : Opaque(kWhite));
    PaintRaisedButton(canvas, face, Opaque(kInk), pressed, kLip);
    double y = kFaceY + (pressed ? PressedShift(kLip) : 0);
    canvas.fill(Cross(kC, y, 16, 4.5), Opaque(kWhite));
}

void PaintClearDataButton(Image& image, const PaintRequest& request) {
    constexpr double kW = 200;
    constexpr double kH = 64;
    constexpr double kLip = 5;
    double mid = PillFaceMiddle(kH, kLip);
    Shape content = TileTextShape("RESET", kW / 2, mid, ButtonLetters(5.6));
    PaintPillButton(image, request, kW, kH, Opaque(kWorldColours[1]), kLip, content);
}

}  // namespace tessera
