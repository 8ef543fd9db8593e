#pragma once

#include "core/GameEntity.hpp"

namespace tessera {

// A back button whose sprite holds a normal and a pressed look for each world, in world order.
// Pressed over it, it shows its pressed look; the pointer leaving restores the normal one; a
// release over it while pressed restores it, plays the click and acts.
class WorldBackButton : public GameEntity {
  public:
    enum UserEvents : int { kShowLook = 0 };

    int isPressed = 0;

    void describe(FieldWriter& w) const override;

  protected:
    // What the button does when it is clicked.
    virtual void onClick() = 0;

    void onCreate() override;
    // kShowLook: the frame follows the world and the pressed state.
    void onUserEvent(int n) override;
    void onPointerPressed() override;
    void onPointerLeft() override;
    void onPointerReleased() override;
};

}  // namespace tessera
