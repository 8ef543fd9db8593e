#pragma once

#include <SDL.h>

namespace tessera {

// Fills the part of `rect` that lies inside `clip` and the surface with one pixel value, with
// ordinary stores. SDL's own fill streams its stores past the cache: right for a whole screen,
// but a repaint fills small rectangles and blends onto them at once, and there the stream and
// the partly written cache lines at the ends of each row cost more than the fill itself.
// False (nothing drawn) for a surface that is not 32 bits a pixel or cannot be locked.
bool FillSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint32 pixel);

}  // namespace tessera
