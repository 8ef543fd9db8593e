#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "runtime/Image.hpp"
#include "runtime/sdl/PixelRuns.hpp"

namespace tessera {

// A large picture cut into pieces for SDL's software renderer, which copies opaque pixels several
// times faster than it blends them, blends a uniform alpha faster than per-pixel alpha, and
// spends nothing on clear pixels. The picture is cut into tiles of `tile` x `tile` pixels;
// neighbouring tiles of one kind make one piece, first along each band of tiles, then down
// where a piece of the band above has the same columns. Clear tiles are left out, tiles of one
// opaque colour are filled instead of stored.
struct PicturePiece {
    enum class Kind : std::uint8_t {
        Fill,     // one opaque colour: `colour`, nothing stored
        Opaque,   // every pixel opaque: copied without blending
        Uniform,  // one alpha for every pixel (`alpha`): copied from opaque pixels at that alpha
        Mixed,    // blended pixel by pixel
    };
    Kind kind = Kind::Mixed;
    Uint8 alpha = 255;
    Uint8 r = 0;  // Fill
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_Rect at{0, 0, 0, 0};  // in the picture
    // Identifies the pixels (two independent hashes), so that equal tiles are stored once.
    std::uint64_t hash[2] = {0, 0};
    bool shared = false;  // a tile of an animation, whose pixels other frames may share
    // at.w x at.h pixels in the format the piece is stored in, packed; empty for Fill.
    PixelRuns pixels;
};

struct PiecePlan {
    int tile = 16;
    // The 32-bit pixel formats pieces are stored in: Opaque and Uniform pieces in `opaque`,
    // Mixed ones in `alpha`. Only ARGB8888 / RGB888 and ABGR8888 / BGR888 are cut.
    Uint32 alpha = SDL_PIXELFORMAT_ARGB8888;
    Uint32 opaque = SDL_PIXELFORMAT_RGB888;
    // True: every tile stays a piece of its own, so that equal tiles of different frames of an
    // animation can share their pixels.
    bool share = false;
};

// Packs a part of a picture as 32-bit pixels of `format` (ARGB8888, RGB888, ABGR8888 or
// BGR888; formats without alpha are written opaque), a row at a time. False for any other
// format.
bool PackPart(const Image& img, const SDL_Rect& part, Uint32 format, PixelRuns* out);

// True when pictures may be cut for outputs in these formats.
bool CanCut(Uint32 alphaFormat, Uint32 opaqueFormat);
// Cuts the part `part` of a picture. Needs no renderer: it may run on any thread.
std::vector<PicturePiece> CutPicture(const Image& img, const SDL_Rect& part, const PiecePlan& plan);

}  // namespace tessera
