#include "ui/WorldBackButton.hpp"

#include "core/PlaySound.hpp"
#include "runtime/FieldWriter.hpp"
#include "ui/MenuDepths.hpp"

namespace tessera {

void WorldBackButton::describe(FieldWriter& w) const {
    w.field("isPressed", isPressed);
}

void WorldBackButton::onCreate() {
    depth = kButtonDepth;
    isPressed = 0;
    frameSpeed = 0;
    userEvent(kShowLook);
}

void WorldBackButton::onUserEvent(int n) {
    if (n == kShowLook) {
        frameIndex = 2 * g().currentWorldId + isPressed;
    }
}

void WorldBackButton::onPointerPressed() {
    isPressed = 1;
    userEvent(kShowLook);
}

void WorldBackButton::onPointerLeft() {
    isPressed = 0;
    userEvent(kShowLook);
}

void WorldBackButton::onPointerReleased() {
    if (isPressed != 1) {
        return;
    }
    isPressed = 0;
    userEvent(kShowLook);
    PlaySound(game(), Sound::ButtonClick);
    onClick();
}

}  // namespace tessera
