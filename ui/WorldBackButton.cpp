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
    userEvent(0);
}

void WorldBackButton::onUserEvent(int n) {
    if (n == 0) {
        frameIndex = 2 * g().currentWorldId + isPressed;
    }
}

void WorldBackButton::onPointerPressed() {
    isPressed = 1;
    userEvent(0);
}

void WorldBackButton::onPointerLeft() {
    isPressed = 0;
    userEvent(0);
}

void WorldBackButton::onPointerReleased() {
    if (isPressed != 1) {
        return;
    }
    isPressed = 0;
    userEvent(0);
    PlaySound(game(), Sound::ButtonClick);
    onClick();
}

}  // namespace tessera
