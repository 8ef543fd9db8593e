#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/sdl/DirtyRegion.hpp"
#include "runtime/sdl/FrameShift.hpp"

namespace tessera {

// Moves parts of a window's picture where the screen shows them: in the display server's own
// copy of the window, as a display server scrolls. A dragged list's pixels are then copied once,
// where they are shown, instead of in the window's surface and again on their way to the screen;
// only what the move uncovered is drawn and sent. The moves of a frame are kept until it is sent
// and go out just before its changed pixels.
class ScreenScroll {
  public:
    // Null where the window's pixels cannot be moved on the screen: not an X11 window, or its
    // surface is not sent as it is (SDL may keep it in a texture of an accelerated renderer,
    // unless told not to, as the game's window tells it).
    static std::unique_ptr<ScreenScroll> For(SDL_Window* window);
    virtual ~ScreenScroll() = default;

    // Keeps a move for the frame being drawn.
    virtual void move(const FrameShift& shift) = 0;
    virtual bool moving() const = 0;
    // Sends the kept moves, in order; the frame's changed pixels are to follow at once.
    virtual void send() = 0;
    // Forgets the kept moves: the frame is shown whole.
    virtual void drop() = 0;
    // Whether an event says that a move found part of the window off the screen or hidden (by
    // another window, where nothing keeps what it hides): the window is then to be drawn whole.
    virtual bool lostPixels(const SDL_Event& e) const = 0;
};

// Shows a frame that the software renderer drew into the window's surface: the screen's moves
// (with `scroll`), then only the rectangles that changed; the whole surface when the frame was
// drawn whole. False when the window is to be drawn whole next: its pixels were moved on the
// screen but the new ones could not be sent.
bool ShowSurfaceFrame(SDL_Window* window, SDL_Renderer* renderer, const DirtyRegion& dirty,
                      ScreenScroll* scroll);

}  // namespace tessera
