#include "runtime/sdl/SurfaceFill.hpp"

#include <cstdint>
#include <cstring>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

namespace {

// Four pixels a store where the compiler would otherwise store one at a time (an optimiser that
// does not vectorise a loop of unknown length); the same pixels either way.
void FillRow(std::uint8_t* row, int width, Uint32 pixel) {
    const Uint32 quad[4] = {pixel, pixel, pixel, pixel};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, quad, sizeof quad);
    }
    for (; x < width; ++x) {
        std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &pixel, sizeof pixel);
    }
}

}  // namespace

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
        FillRow(row, part.w, pixel);
    }
    if (locks) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

}  // namespace tessera
