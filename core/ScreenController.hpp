#pragma once

#include "core/GameEntity.hpp"

namespace tessera {

// A screen's controller and its back-key flag: the key's press sets the flag, and its release
// acts only while the flag is set, clearing it. So a release whose press the screen never saw
// does nothing, unless the screen starts with the flag set.
class ScreenController : public GameEntity {
  public:
    int backButtonPressed = 0;

  protected:
    // What the released back key does on this screen.
    virtual void onBackKey() = 0;

    void onBackPressed() override { backButtonPressed = 1; }
    void onBackReleased() override {
        if (backButtonPressed == 1) {
            backButtonPressed = 0;
            onBackKey();
        }
    }
};

}  // namespace tessera
