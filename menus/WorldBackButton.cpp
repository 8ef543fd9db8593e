/*
 * Runs a back button that shows a normal or pressed frame for the current world and calls the
 * subclass's onClick only when a release follows a press that has not left the button.
 */
#include "menus/WorldBackButton.hpp"

#include "menus/MenuDepths.hpp"
#include "runtime/FieldWriter.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

namespace {
constexpr int kSoundButtonClick = 1;
}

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
        // Frames come in pairs per world, normal then pressed: world 2 uses 4 and 5.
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
    PlaySound(game(), kSoundButtonClick);
    onClick();
}

}  // namespace tessera
