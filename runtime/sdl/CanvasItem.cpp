/*
 * Picks texture formats that share the output's channel order, whether or not the output itself
 * has alpha.
 */
#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

TextureFormats TextureFormats::ForOutput(Uint32 outputFormat) {
    switch (outputFormat) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            return TextureFormats{SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888};
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
            return TextureFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
        // Any other output gets ARGB8888 twice, so opaque pictures carry an alpha channel too.
        default:
            return TextureFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888};
    }
}

}  // namespace tessera
