#include "monetisation/RateAppButtons.hpp"

#include "core/PlaySound.hpp"
#include "monetisation/RateApp.hpp"
#include "monetisation/RateAppPanel.hpp"

namespace tessera {

namespace {

constexpr int kNormalFrame = 0;
constexpr int kPressedFrame = 1;

void InitButton(Entity& button) {
    button.frameSpeed = 0;
    button.frameIndex = kNormalFrame;
    button.depth = RateAppPanel::kDepth - 1;
}

}  // namespace

void ButtonRateNow::onCreate() {
    InitButton(*this);
}

void ButtonRateNow::onUserEvent(int n) {
    bool steering = RateAppPanelSteeringEnabled(game()) == 1;
    if (n == kPressed && steering) {
        frameIndex = kPressedFrame;
    } else if (n == kReleased && steering && currentFrame() == kPressedFrame) {
        frameIndex = kNormalFrame;
        PlaySound(game(), Sound::ButtonClick);
        OnRateNowButtonClicked(game());
    } else if (n == kPointerLeft && steering) {
        frameIndex = kNormalFrame;
    }
}

void ButtonMaybeLater::onCreate() {
    InitButton(*this);
}

void ButtonMaybeLater::onPointerPressed() {
    if (RateAppPanelSteeringEnabled(game()) == 1) {
        frameIndex = kPressedFrame;
    }
}

void ButtonMaybeLater::onPointerLeft() {
    if (RateAppPanelSteeringEnabled(game()) == 1) {
        frameIndex = kNormalFrame;
    }
}

void ButtonMaybeLater::onPointerReleased() {
    release();
}

void ButtonMaybeLater::release() {
    if (RateAppPanelSteeringEnabled(game()) == 0 || currentFrame() != kPressedFrame) {
        return;
    }
    frameIndex = kNormalFrame;
    PlaySound(game(), Sound::ButtonClick);
    CloseRateAppPanel(game());
}

}  // namespace tessera
