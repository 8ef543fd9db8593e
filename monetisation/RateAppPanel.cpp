/*
 * Shows the rating panel over a dimmed screen and fades it together with its two buttons. onCreate
 * makes the buttons and keeps their ids; the caller then sets one of the animation flags, and
 * onStep changes alpha until the fade ends. A finished fade-out destroys the buttons and the
 * panel, so nobody else has to remove them.
 */
#include "monetisation/RateAppPanel.hpp"

#include <algorithm>

#include "monetisation/RateAppButtons.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

void RateAppPanel::onCreate() {
    const Globals& gl = g();
    steeringEnabled = 1;
    playAppearAnimation = 0;
    playDisappearAnimation = 0;
    alpha = 0;
    depth = kDepth;
    const SpriteInfo* info = spriteInfo();
    // The panel's position is its centre, while the button offsets count from its top-left corner.
    // A 600 wide panel at x 360 has its left edge at 60, so an offset of 40 puts a button at 100.
    // Without sprite info the offsets count from the position itself.
    double left = x - (info != nullptr ? info->width / 2.0 : 0);
    double top = y - (info != nullptr ? info->height / 2.0 : 0);
    auto& rateNow = rt().create<ButtonRateNow>(left + gl.RateAppPanel_RateNow_xPos,
                                               top + gl.RateAppPanel_RateNow_yPos);
    buttonRateNow = rateNow.id();
    auto& later = rt().create<ButtonMaybeLater>(left + gl.RateAppPanel_MaybeLater_xPos,
                                                top + gl.RateAppPanel_MaybeLater_yPos);
    buttonMaybeLater = later.id();
    // The buttons must start as transparent as the panel, or they would show before the first
    // step.
    setButtonsAlpha();
}

void RateAppPanel::setButtonsAlpha() {
    for (EntityId id : {buttonRateNow, buttonMaybeLater}) {
        // A button that no longer exists is skipped.
        if (Entity* button = rt().find(id)) {
            button->alpha = alpha;
        }
    }
}

void RateAppPanel::destroyWithButtons() {
    for (EntityId id : {buttonRateNow, buttonMaybeLater}) {
        if (Entity* button = rt().find(id)) {
            button->destroy();
        }
    }
    destroy();
}

void RateAppPanel::onStep() {
    // Scaling by the frame time keeps the fade's length independent of the frame rate. A speed of
    // 2 and a frame time of 0.02 give 0.04 a step, about 25 steps in all.
    double change = g().RateAppPanel_AlphaAnimationSpeed * rt().frameTime();
    if (playAppearAnimation == 1) {
        alpha += change;
        setButtonsAlpha();
        if (alpha >= 1) {
            playAppearAnimation = 0;
        }
    } else if (playDisappearAnimation == 1) {
        alpha -= change;
        setButtonsAlpha();
        if (alpha <= 0) {
            playDisappearAnimation = 0;
            destroyWithButtons();
        }
    }
}

void RateAppPanel::onDraw(DrawContext& dc) {
    Size port = rt().portSpaceSize();
    dc.setColor(g().RateAppPanel_DimnessColor);
    // The dimming follows the panel's alpha up to its own limit: with a limit of 0.6, an alpha of
    // 0.3 dims by 0.3 and an alpha of 0.9 by 0.6.
    dc.setAlpha(std::min(alpha, g().RateAppPanel_DimnessAlpha));
    dc.fillRect(0, 0, port.width, port.height);
    // Colour and alpha are reset so that the dimming values do not carry over to the panel's
    // sprite.
    dc.setColor(kWhite);
    dc.setAlpha(1);
    drawSelf(dc);
}

void RateAppPanel::rateNowEvent(int n) {
    if (Entity* button = rt().find(buttonRateNow)) {
        button->userEvent(n);
    }
}

void RateAppPanel::onPointerPressed() {
    rateNowEvent(ButtonRateNow::kPressed);
}

// Where the maybe-later button lies over the panel, a release there is the maybe-later
// button's: it runs first, and the rate-now release then finds the panel's input off.
void RateAppPanel::onPointerReleased() {
    const InputState& in = rt().input();
    auto* later = rt().get<ButtonMaybeLater>(buttonMaybeLater);
    if (later != nullptr && later->containsPoint(in.x, in.y)) {
        later->release();
    }
    rateNowEvent(ButtonRateNow::kReleased);
}

void RateAppPanel::onPointerLeft() {
    rateNowEvent(ButtonRateNow::kPointerLeft);
}

void RateAppPanel::describe(FieldWriter& w) const {
    w.field("steeringEnabled", steeringEnabled);
    w.field("playAppearAnimation", playAppearAnimation);
    w.field("playDisappearAnimation", playDisappearAnimation);
    w.integer("buttonRateNow", buttonRateNow);
    w.integer("buttonMaybeLater", buttonMaybeLater);
}

}  // namespace tessera
