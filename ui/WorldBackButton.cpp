/*
 * Keeps the pressed state in isPressed and derives the frame from it and the current world.
 */
#include "ui/WorldBackButton.hpp"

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
        // World 2 gives frame 4 when normal and 5 when pressed.
        frameIndex = 2 * g().currentWorldId + isPressed;
    }
}

void WorldBackButton::showPressed(bool pressed) {
    isPressed = pressed ? 1 : 0;
    userEvent(kShowLook);
}

}  // namespace tessera
