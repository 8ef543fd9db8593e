/*
 * Turns pointer reactions into clicks through hooks that subclasses can override.
 */
#include "ui/PressableButton.hpp"

namespace tessera {

void PressableButton::press() {
    if (takesPointer()) {
        showPressed(true);
    }
}

void PressableButton::leave() {
    if (takesPointer()) {
        showPressed(false);
    }
}

void PressableButton::release() {
    // A release after the pointer has left finds the normal look and does nothing.
    if (!takesPointer() || !showsPressed()) {
        return;
    }
    showPressed(false);
    if (std::optional<Sound> sound = clickSound()) {
        PlaySound(game(), *sound);
    }
    onClick();
}

}  // namespace tessera
