#pragma once

#include <string>

#include "runtime/Input.hpp"
#include "runtime/Platform.hpp"

namespace tessera {

class Runtime;

// A backend: window and events in, draw calls out, sound, clock.
class Backend : public Platform {
  public:
    // The input of the next frame, from the window's events.
    virtual FrameInput poll(const Runtime& rt) = 0;
    // Shows what the frame drew.
    virtual void present(const Runtime& rt) = 0;
    // Waits for the next frame's deadline (the headless backend does not wait).
    virtual void waitForNextFrame() = 0;
    // Saves what is on screen now as a PNG.
    virtual bool saveScreenshot(const Runtime& rt, const std::string& path, std::string* error) = 0;
    virtual bool headless() const = 0;
};

// Turns a frame's draw list into pixels; the headless backend uses one for screenshots.
class Rasterizer {
  public:
    virtual ~Rasterizer() = default;
    virtual bool savePng(const Runtime& rt, const std::string& path, std::string* error) = 0;
    virtual void prepareSprite(const Runtime& rt, SpriteId sprite, int frame) = 0;
};

}  // namespace tessera
