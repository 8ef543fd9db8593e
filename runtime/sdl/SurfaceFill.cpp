#include "runtime/sdl/SurfaceFill.hpp"

#include <algorithm>
#include <cstdint>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

bool FillSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint32 pixel) {
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return false;
    }
    SDL_Rect inClip;
    SDL_Rect part;
    if (!Intersect(rect, clip, &inClip) ||
        !Intersect(inClip, SDL_Rect{0, 0, surface->w, surface->h}, &part)) {
        return true;  // nothing of it shows
    }
    bool locks = SDL_MUSTLOCK(surface);
    if (locks && SDL_LockSurface(surface) != 0) {
        return false;
    }
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(part.y) * surface->pitch +
                static_cast<std::ptrdiff_t>(part.x) * 4;
    for (int y = 0; y < part.h; ++y, row += surface->pitch) {
        std::fill_n(reinterpret_cast<Uint32*>(row), part.w, pixel);
    }
    if (locks) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

}  // namespace tessera
