/*
 * Puts two centred captions on the game screen: the level label and the name of a solved picture.
 * Both Place functions create their entity at half the width of view 0. Each entity picks its ink
 * in onCreate from the current world's colour, and both onDraw methods go through DrawCentredText.
 * The label builds its own text in onCreate, while the picture's name is assigned by the function
 * that creates it.
 */
#include "puzzle/WhereAmI.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/Content.hpp"
#include "runtime/DrawContext.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// The game's dark ink, for text on light backgrounds.
constexpr Color kDarkInk{46, 64, 82};
// Half the completed sign's height plus a gap: where the name's centre lies below the sign's.
constexpr double kNameBelowSign = 58;
// The name keeps this far from the bottom of the view.
constexpr double kNameBottomMargin = 16;

// Undoes the sRGB gamma of one channel. Channel 10 (0.039) still takes the straight segment near
// black; 11 (0.043) is the first on the power curve.
double Linear(int channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal luminance to 1.05 / 0.05 = 21 for white on black, and the 0.05 keeps black from
// dividing by zero.
double Contrast(Color a, Color b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The range check covers a negative world id as well as one past the end of the colours.
Color WorldColour(const Globals& g) {
    int world = g.currentWorldId;
    if (world >= 0 && world < static_cast<int>(g.GameRoomColors.size())) {
        return g.GameRoomColors[static_cast<std::size_t>(world)];
    }
    return g.NonGameRoomBackgroundColor;
}

}  // namespace

void DrawCentredText(DrawContext& dc, FontId font, Color color, double alpha, double x, double y,
                     const std::string& text, VAlign valign) {
    dc.setFont(font);
    dc.setColor(color);
    dc.setAlpha(alpha);
    dc.setHAlign(HAlign::Center);
    dc.setVAlign(valign);
    dc.drawText(x, y, text);
    dc.setHAlign(HAlign::Left);
    dc.setVAlign(VAlign::Top);
    dc.setColor(kWhite);
    dc.setAlpha(1);
}

Color ReadableInk(Color background) {
    // A tie goes to white.
    return Contrast(kWhite, background) >= Contrast(kDarkInk, background) ? kWhite : kDarkInk;
}

std::string LevelLabelText(const Globals& g) {
    // Level ids count from zero, so id 2 is shown as "3".
    std::string number = std::to_string(g.currentLevelId + 1);
    int world = g.currentWorldId;
    if (world < 0 || world >= static_cast<int>(g.WorldsNames.size())) {
        return number;
    }
    return g.WorldsNames[static_cast<std::size_t>(world)] + " " + number;
}

// --- level label -------------------------------------------------------------------------------

void GameRoom_LevelLabel::describe(FieldWriter& w) const {
    w.field("text", text);
    w.field("color", color);
}

void GameRoom_LevelLabel::onCreate() {
    text = LevelLabelText(g());
    color = ReadableInk(WorldColour(g()));
}

void GameRoom_LevelLabel::onDraw(DrawContext& dc) {
    DrawCentredText(dc, art().worldDetailsFont, color, alpha, x, y, text);
}

void PlaceLevelLabel(Game& game) {
    game.rt.create<GameRoom_LevelLabel>(game.rt.view(0).width() / 2, game.g.BackButton_PosY);
}

// --- picture name ------------------------------------------------------------------------------

void LevelCompletedName::describe(FieldWriter& w) const {
    w.field("text", text);
    w.field("color", color);
    w.field("targetYPos", targetYPos);
}

void LevelCompletedName::onCreate() {
    depth = -10;
    color = ReadableInk(WorldColour(g()));
    startSliding(false);
}

void LevelCompletedName::onDraw(DrawContext& dc) {
    DrawCentredText(dc, art().worldDetailsFont, color, alpha, x, y, text);
}

void PlaceLevelCompletedName(Game& game, double signY) {
    const Globals& g = game.g;
    std::optional<LevelTransfer> level =
        GetLevelTransferObj(game, g.currentWorldId, g.currentLevelId);
    if (!level || level->name.empty()) {
        return;
    }
    // A sign at 300 asks for 358; in a view 360 high the limit is 344, so the name moves up to
    // there.
    double y = std::min(signY + kNameBelowSign, game.rt.view(0).height() - kNameBottomMargin);
    // onCreate sets only the ink, so the text has to be filled in here.
    game.rt.create<LevelCompletedName>(game.rt.view(0).width() / 2, y).text = level->name;
}

}  // namespace tessera
