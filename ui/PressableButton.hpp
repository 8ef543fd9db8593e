#pragma once

#include <optional>

#include "core/GameEntity.hpp"
#include "core/PlaySound.hpp"

namespace tessera {

// A button that acts when it is released while pressed: a press over it shows its pressed look,
// the pointer leaving shows the normal look, and a release while pressed shows the normal look,
// plays its click and calls onClick(). By default the looks are frames 0 (normal) and 1
// (pressed), and the button always takes the pointer.
class PressableButton : public GameEntity {
  protected:
    // What the button does when it is clicked.
    virtual void onClick() = 0;
    // Whether the button answers the pointer now.
    virtual bool takesPointer() const { return true; }
    // Shows the pressed or the normal look.
    virtual void showPressed(bool pressed) { frameIndex = pressed ? kPressedFrame : kNormalFrame; }
    virtual bool showsPressed() const { return currentFrame() == kPressedFrame; }
    // The sound of a click, if any.
    virtual std::optional<Sound> clickSound() const { return Sound::ButtonClick; }

    // The three reactions, for buttons driven by another entity as well as by the pointer.
    void press();
    void leave();
    void release();

    void onPointerPressed() override { press(); }
    void onPointerLeft() override { leave(); }
    void onPointerReleased() override { release(); }

    static constexpr int kNormalFrame = 0;
    static constexpr int kPressedFrame = 1;
};

}  // namespace tessera
