/*
 * Converts an SDL surface's pixels from its own format and row pitch into a tightly packed RGBA
 * picture of the same size.
 */
#include "runtime/sdl/SurfaceImage.hpp"

namespace tessera {

std::optional<Image> ImageOfSurface(SDL_Surface* surface) {
    Image img(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                          surface->w * 4) != 0) {
        return std::nullopt;
    }
    return img;
}

}  // namespace tessera
