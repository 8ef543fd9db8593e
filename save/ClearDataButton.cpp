/*
 * Turns a press and a release on one entity into a wipe of the saved data, with the shown frame as
 * its only memory of the press.
 */
#include "save/ClearDataButton.hpp"

#include "save/UserPreferences.hpp"

namespace tessera {

namespace {

constexpr double kNormalFrame = 0;
constexpr double kPressedFrame = 1;

}  // namespace

void ClearDataButton::onCreate() {
    sprite = art().clearDataButton;
    frameIndex = kNormalFrame;
    frameSpeed = 0;
}

void ClearDataButton::onPointerPressed() {
    frameIndex = kPressedFrame;
}

void ClearDataButton::onPointerLeft() {
    frameIndex = kNormalFrame;
}

void ClearDataButton::onPointerReleased() {
    // Leaving restored the normal frame, so this release clears nothing.
    if (currentFrame() != static_cast<int>(kPressedFrame)) {
        return;
    }
    frameIndex = kNormalFrame;
    ClearData(game());
}

}  // namespace tessera
