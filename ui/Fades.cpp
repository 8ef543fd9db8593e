/*
 * Covers the main view with a rectangle whose alpha, and in some fades whose colour, changes on
 * each step by speed times frame time, so a fade's length does not hang on the frame rate. The
 * onCreate methods set colour, speed and starting alpha, onStep moves them, and onDraw paints what
 * fadeColor() gives. Enter fades fall from opaque and destroy themselves, colour fades end when
 * their colour arrives, and leave fades rise to opaque and stay.
 */
#include "ui/Fades.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// An alpha this close to an end is at the end: a fade of 5 per second at 60 frames per second
// must not need a thirteenth step because of rounding in the twelve before it.
constexpr double kAlphaEpsilon = 1e-9;

// A component on its way to the target, as a whole number 0 to 255.
int WholeComponent(double value) {
    // Rounding comes before the clamp, so 254.6 counts as 255 and a component can arrive up to
    // half a unit early.
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
}

// Moves one component by its share of the difference and holds it at the target once it gets
// there from the side it approaches.
double StepComponent(double current, int diff, int target, double share) {
    current += diff * share;
    // Stops an overshoot after a long frame, when share may exceed 1. A difference of 0 takes the
    // first branch and sits on the target at once.
    if ((diff <= 0 && current <= target) || (diff > 0 && current >= target)) {
        current = target;
    }
    return current;
}

}  // namespace

bool ColorsEqual(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Color CurrentWorldGameColor(Game& game) {
    const Globals& g = game.g;
    int world = g.currentWorldId;
    // The sign is checked before the cast, since a negative world would turn into a huge index.
    if (world >= 0 && world < static_cast<int>(g.GameRoomColors.size())) {
        return g.GameRoomColors[static_cast<std::size_t>(world)];
    }
    game.logOnce("Fade: no game colour for world " + std::to_string(world) +
                 "; using the menu colour");
    return g.NonGameRoomBackgroundColor;
}

// --- every fade ---------------------------------------------------------------------------------

void Fade::onCreate() {
    depth = kFadeDepth;
    frameSpeed = 0;
}

void Fade::onDraw(DrawContext& dc) {
    const View& main = rt().view(0);
    dc.setAlpha(alpha);
    dc.setColor(fadeColor());
    dc.fillRect(0, 0, main.width(), main.height());
    // Puts white and full alpha back so that whatever is drawn next with this context is not
    // tinted or faded.
    dc.setColor(kWhite);
    dc.setAlpha(1);
}

bool Fade::fallStep() {
    // At speed 3 and 60 frames per second each step takes off 0.05, so an opaque fade clears in 20
    // steps.
    alpha = std::max(alpha - AnimationSpeed * rt().frameTime(), 0.0);
    if (alpha < kAlphaEpsilon) {
        alpha = 0;
    }
    return alpha == 0;
}

void Fade::describe(FieldWriter& w) const {
    w.field("AnimationSpeed", AnimationSpeed);
}

void PlainFade::describe(FieldWriter& w) const {
    Fade::describe(w);
    w.field("Color", Color);
}

void PlainEnterFade::onStep() {
    if (fallStep()) {
        destroy();
    }
}

// --- plain enter fades --------------------------------------------------------------------------

void EnterRoomAnimation::onCreate() {
    Fade::onCreate();
    Color = g().NonGameRoomBackgroundColor;
    AnimationSpeed = 5;
    alpha = 1;
}

void EnterGameRoomAnimation::onCreate() {
    Fade::onCreate();
    Color = CurrentWorldGameColor(game());
    AnimationSpeed = 3;
    alpha = 1;
}

void EnterMainMenuFirstTimeAnimation::onCreate() {
    Fade::onCreate();
    Color = kBlack;
    AnimationSpeed = 2;
    alpha = 1;
    TimeToStartAnimation = 0.05;
    playAnimation = 0;
    // Until this timer fires, onStep leaves alpha at 1 and the screen stays black.
    setTimerSeconds(kStart, TimeToStartAnimation);
}

void EnterMainMenuFirstTimeAnimation::onTimer(int n) {
    if (n == kStart) {
        playAnimation = 1;
    }
}

void EnterMainMenuFirstTimeAnimation::onStep() {
    if (playAnimation == 1) {
        PlainEnterFade::onStep();
    }
}

void EnterMainMenuFirstTimeAnimation::describe(FieldWriter& w) const {
    PlainFade::describe(w);
    w.field("TimeToStartAnimation", TimeToStartAnimation);
    w.field("playAnimation", playAnimation);
}

// --- colour fades -------------------------------------------------------------------------------

void ColorFade::begin(tessera::Color from, tessera::Color to) {
    AnimationSpeed = 3;
    alpha = 1;
    StartColor = from;
    TargetColor = to;
    currentColor_R = from.r;
    currentColor_G = from.g;
    currentColor_B = from.b;
    // The signed differences stay fixed for the whole fade, so each component moves at a constant
    // rate. From 200 to 80 the difference is -120, which at a share of 0.05 is -6 a step, or 20
    // steps.
    colorDiff_R = to.r - from.r;
    colorDiff_G = to.g - from.g;
    colorDiff_B = to.b - from.b;
    currentColor = from;
}

void ColorFade::onStep() {
    fallStep();  // reaching 0 does not end a colour fade: arriving at the colour does
    double share = AnimationSpeed * rt().frameTime();
    currentColor_R = StepComponent(currentColor_R, colorDiff_R, TargetColor.r, share);
    currentColor_G = StepComponent(currentColor_G, colorDiff_G, TargetColor.g, share);
    currentColor_B = StepComponent(currentColor_B, colorDiff_B, TargetColor.b, share);
    currentColor = tessera::Color{WholeComponent(currentColor_R), WholeComponent(currentColor_G),
                                  WholeComponent(currentColor_B)};
    // Compares the rounded colour, so the fade can end before alpha is 0: with 5 as the largest
    // difference, 18 steps of 0.25 make 4.5, which rounds to 5 while alpha is still about 0.1.
    // Equal start and target colours end it on the first step.
    if (ColorsEqual(currentColor, TargetColor)) {
        destroy();
    }
}

void ColorFade::describe(FieldWriter& w) const {
    Fade::describe(w);
    w.field("StartColor", StartColor);
    w.field("TargetColor", TargetColor);
    w.field("currentColor_R", currentColor_R);
    w.field("currentColor_G", currentColor_G);
    w.field("currentColor_B", currentColor_B);
    w.field("colorDiff_R", colorDiff_R);
    w.field("colorDiff_G", colorDiff_G);
    w.field("colorDiff_B", colorDiff_B);
    w.field("currentColor", currentColor);
}

void EnterLevelSelectionFromGameRoomAnimation::onCreate() {
    Fade::onCreate();
    begin(CurrentWorldGameColor(game()), g().NonGameRoomBackgroundColor);
}

void EnterGameRoomFromLevelSelectionAnimation::onCreate() {
    Fade::onCreate();
    begin(g().NonGameRoomBackgroundColor, CurrentWorldGameColor(game()));
}

// --- leave fades --------------------------------------------------------------------------------

void LeaveFade::onCreate() {
    Fade::onCreate();
    AnimationSpeed = 5;
    alpha = 0;
    // At speed 5 the cover is complete after 0.2 seconds, which leaves about 0.08 seconds of full
    // cover before the screen changes.
    TimeToLeaveRoom = 0.28;
}

void LeaveFade::onStep() {
    alpha = std::min(alpha + AnimationSpeed * rt().frameTime(), 1.0);
    // Snaps to exactly 1 and does not destroy the fade, because removing it here would uncover the
    // old screen before the change.
    if (alpha > 1 - kAlphaEpsilon) {
        alpha = 1;
    }
}

void LeaveFade::describe(FieldWriter& w) const {
    PlainFade::describe(w);
    w.field("TimeToLeaveRoom", TimeToLeaveRoom);
}

void LeaveRoomAnimation::onCreate() {
    LeaveFade::onCreate();
    Color = g().NonGameRoomBackgroundColor;
}

void LeaveGameRoomAnimation::onCreate() {
    LeaveFade::onCreate();
    // The colour is read once, at creation, so a later change of world does not alter a running
    // fade.
    Color = CurrentWorldGameColor(game());
}

// --- registration -------------------------------------------------------------------------------

void RegisterFadeTypes(Game& game) {
    Runtime& rt = game.rt;
    rt.registerType<EnterRoomAnimation>();
    rt.registerType<EnterMainMenuFirstTimeAnimation>();
    rt.registerType<EnterGameRoomAnimation>();
    rt.registerType<EnterLevelSelectionFromGameRoomAnimation>();
    rt.registerType<EnterGameRoomFromLevelSelectionAnimation>();
    rt.registerType<LeaveRoomAnimation>();
    rt.registerType<LeaveGameRoomAnimation>();
}

}  // namespace tessera
