#pragma once

#include <cstdint>
#include <string>

#include "runtime/OsKind.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// What the platform reports about itself.
struct SystemInfo {
    OsKind os = OsKind::Desktop;
    Size display{480, 854};
};

// The services that differ between the window and the headless run. The runtime wraps every
// call so that the journal records it.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual void showMessageBox(const std::string& text) = 0;
    // A clock in microseconds.
    virtual std::int64_t clockMicros() = 0;
    // Opens a URL in the system's opener; false when that could not be started.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void playSound(SoundId sound, int priority) = 0;
    // The window size that the game asks for (the display size after any swap).
    virtual void setWindowSize(Size size) = 0;
    // Makes sure a sprite frame's texture is ready (drawing it once).
    virtual void prepareSprite(SpriteId sprite, int frame) = 0;
    // The size of the screen-fixed layer in which ads are placed.
    virtual Size guiSize() const = 0;
    // The runtime that this platform serves is going away: nothing of it (its log, its assets)
    // may be used from now on.
    virtual void detach() {}
};

}  // namespace tessera
