#include "runtime/sdl/SurfaceFill.hpp"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What a blend does to each byte of a pixel: out = in * keep / 255 + add, SDL's own sums, each
// rounded down. Given for two pixels, as eight 16-bit lanes.
struct BlendLanes {
    std::uint16_t keep[8];
    std::uint16_t add[8];
};

// Premultiplied as SDL premultiplies: the colour is scaled by its alpha, rounded down.
unsigned Scaled(unsigned channel, unsigned by) {
    return channel * by / 255;
}

bool ByteChannel(Uint32 mask) {
    return mask == 0xFFu || mask == 0xFF00u || mask == 0xFF0000u || mask == 0xFF000000u;
}

// Which byte of a pixel in memory a channel's mask names (a pixel is stored little or big end
// first, as the machine stores a Uint32).
int ByteOf(Uint32 mask) {
    int shift = mask == 0xFFu ? 0 : mask == 0xFF00u ? 8 : mask == 0xFF0000u ? 16 : 24;
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8;
}

// A byte that is neither colour nor alpha is left 0, as SDL leaves it.
bool Lanes(const SDL_PixelFormat& f, Uint8 r, Uint8 g, Uint8 b, Uint8 a, BlendLanes& out) {
    if (f.BytesPerPixel != 4 || !ByteChannel(f.Rmask) || !ByteChannel(f.Gmask) ||
        !ByteChannel(f.Bmask) || (f.Amask != 0 && !ByteChannel(f.Amask))) {
        return false;
    }
    std::uint16_t keep[4] = {0, 0, 0, 0};
    std::uint16_t add[4] = {0, 0, 0, 0};
    auto lane = [&](Uint32 mask, unsigned value) {
        keep[ByteOf(mask)] = static_cast<std::uint16_t>(255 - a);
        add[ByteOf(mask)] = static_cast<std::uint16_t>(value);
    };
    lane(f.Rmask, Scaled(r, a));
    lane(f.Gmask, Scaled(g, a));
    lane(f.Bmask, Scaled(b, a));
    if (f.Amask != 0) {
        lane(f.Amask, a);
    }
    for (int i = 0; i < 8; ++i) {
        out.keep[i] = keep[i % 4];
        out.add[i] = add[i % 4];
    }
    return true;
}

void BlendPixel(std::uint8_t* p, const BlendLanes& lanes) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(p[i] * lanes.keep[i] / 255 + lanes.add[i]);
    }
}

#if defined(__SSE2__)
// x / 255, rounded down, for each 16-bit lane holding at most 255 * 255.
__m128i Div255(__m128i x) {
    __m128i sum = _mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8));
    return _mm_srli_epi16(sum, 8);
}
#endif

// Four pixels a step where the processor has 128-bit integer vectors (every x86-64 does), the
// same sums as BlendPixel; the pixels left over one at a time.
void BlendRow(std::uint8_t* row, int width, const BlendLanes& lanes) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.keep));
    const __m128i add = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.add));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + static_cast<std::ptrdiff_t>(x) * 4);
        __m128i v = _mm_loadu_si128(p);
        __m128i lo = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), keep)), add);
        __m128i hi = _mm_add_epi16(Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), keep)), add);
        _mm_storeu_si128(p, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < width; ++x) {
        BlendPixel(row + static_cast<std::ptrdiff_t>(x) * 4, lanes);
    }
}

// Runs `row` over each row of the part of `rect` inside `clip` and the surface, locked.
template <typename Row>
bool EachRow(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Row&& row) {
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
    auto* start = static_cast<std::uint8_t*>(surface->pixels) +
                  static_cast<std::ptrdiff_t>(part.y) * surface->pitch +
                  static_cast<std::ptrdiff_t>(part.x) * 4;
    for (int y = 0; y < part.h; ++y, start += surface->pitch) {
        row(start, part.w);
    }
    if (locks) {
        SDL_UnlockSurface(surface);
    }
    return true;
}

}  // namespace

bool FillSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint32 pixel) {
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return false;
    }
    return EachRow(surface, rect, clip,
                   [pixel](std::uint8_t* row, int width) { FillRow(row, width, pixel); });
}

bool BlendSurface(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Rect& clip, Uint8 r,
                  Uint8 g, Uint8 b, Uint8 a) {
    BlendLanes lanes;
    if (surface == nullptr || !Lanes(*surface->format, r, g, b, a, lanes)) {
        return false;
    }
    return EachRow(surface, rect, clip,
                   [&lanes](std::uint8_t* row, int width) { BlendRow(row, width, lanes); });
}

}  // namespace tessera
