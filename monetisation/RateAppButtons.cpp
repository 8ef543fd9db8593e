/*
 * Connects the panel's two buttons to the rate-app calls. Both accept the pointer only while the
 * panel's steering is on, which ends as soon as a close begins.
 */
#include "monetisation/RateAppButtons.hpp"

#include "monetisation/RateApp.hpp"
#include "monetisation/RateAppPanel.hpp"

namespace tessera {

namespace {

void InitButton(Entity& button) {
    button.frameSpeed = 0;
    button.frameIndex = 0;
    // One less than the panel's depth keeps the buttons over its sprite and dimming.
    button.depth = RateAppPanel::kDepth - 1;
}

}  // namespace

void ButtonRateNow::onCreate() {
    InitButton(*this);
}

// The panel forwards its own presses, releases and leaves as these events, so its whole surface
// works as this button.
void ButtonRateNow::onUserEvent(int n) {
    if (n == kPressed) {
        press();
    } else if (n == kReleased) {
        release();
    } else if (n == kPointerLeft) {
        leave();
    }
}

bool ButtonRateNow::takesPointer() const {
    return RateAppPanelSteeringEnabled(game()) == 1;
}

void ButtonRateNow::onClick() {
    OnRateNowButtonClicked(game());
}

void ButtonMaybeLater::onCreate() {
    InitButton(*this);
}

bool ButtonMaybeLater::takesPointer() const {
    return RateAppPanelSteeringEnabled(game()) == 1;
}

void ButtonMaybeLater::onClick() {
    CloseRateAppPanel(game());
}

}  // namespace tessera
