#pragma once

#include "ui/PressableButton.hpp"

namespace tessera {

// A back button whose sprite holds a normal and a pressed look for each world, in world order.
class WorldBackButton : public PressableButton {
  public:
    enum UserEvents : int { kShowLook = 0 };

    int isPressed = 0;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    // kShowLook: the frame follows the world and the pressed state.
    void onUserEvent(int n) override;
    void showPressed(bool pressed) override;
    bool showsPressed() const override { return isPressed == 1; }
};

}  // namespace tessera
