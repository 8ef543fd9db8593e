#pragma once

#include <string>
#include <vector>

#include "runtime/ServiceMessage.hpp"

namespace tessera {

// What a backend (or the input script) reports for one frame: levels, not edges.
struct FrameInput {
    bool pointerDown = false;
    double pointerX = 0;  // view pixels of the current screen
    double pointerY = 0;
    bool backDown = false;
    bool paused = false;
    std::string keys;   // letter keys pressed this frame, in capitals ("H", "R", ...)
    bool quit = false;  // the window was closed
    double frameTime = 1.0 / 60.0;
    std::vector<ServiceMessage> messages;
};

// The input state of the current frame, edges included, as entities see it.
struct InputState {
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    double x = 0;
    double y = 0;
    bool backDown = false;
    bool backPressed = false;
    bool backReleased = false;
    bool paused = false;
    std::string keys;  // letter keys pressed this frame, in capitals

    bool keyPressed(char letter) const { return keys.find(letter) != std::string::npos; }
};

}  // namespace tessera
