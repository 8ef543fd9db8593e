#pragma once

#include <SDL.h>

namespace tessera {

// Fills the part of `rect` that lies inside `clip` and the surface with one pixel value, with
// ordinary stores. SDL's own fill streams its stores past the cache: right for a whole screen,
// but a repaint fills small rectangles and blends onto them at once, and there the stream and
// the partly written cache lines at the ends of each row cost more than the fill itself.
// False (nothing drawn) for a surface that is not 32 bits a pixel or cannot be locked.
bool FillSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint32 pixel);

// Blends a colour of alpha `a` over the part of `rect` inside `clip` and the surface, leaving the
// pixels SDL's blended fill leaves, four pixels a step where SDL's goes pixel by pixel
// (the faint squares drifting behind the menus are drawn again in every frame that moves them).
// False (nothing drawn) for a surface whose pixels are not 8-bit channels in 32 bits (RGB888 or
// ARGB8888 and their kin) or cannot be locked.
bool BlendSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r,
                  Uint8 g, Uint8 b, Uint8 a);

}  // namespace tessera
