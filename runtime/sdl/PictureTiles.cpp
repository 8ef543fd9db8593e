/*
 * Cuts a part of a picture into rectangles by how their alpha lets them be drawn, and packs the
 * pixels of those that need storing. CutPicture walks the part in bands of tiles, lets Classify
 * name the kind of a tile, and gathers joining tiles into spans. When the last band is done,
 * MakePiece turns the spans into pieces with packed pixels and hashes. Pack, which both CutPicture
 * and PackPart rely on, rewrites RGBA bytes as 32-bit words. No state is kept between calls.
 */
#include "runtime/sdl/PictureTiles.hpp"

#include <algorithm>
#include <cstring>

namespace tessera {

namespace {

struct TileClass {
    enum class Kind : std::uint8_t { Clear, Fill, Opaque, Uniform, Mixed };
    Kind kind = Kind::Clear;
    Uint8 alpha = 0;
    std::uint32_t rgba = 0;  // Fill: the colour as it lies in the picture

    // Mixed or Opaque tiles join whatever their pixels are, but a piece has room for one fill
    // colour and one alpha, so Fill and Uniform tiles must agree on theirs.
    bool joins(const TileClass& o) const {
        return kind == o.kind && (kind != Kind::Fill || rgba == o.rgba) &&
               (kind != Kind::Uniform || alpha == o.alpha);
    }
};

// Copied with memcpy because a byte pointer need not be aligned for a 32-bit read.
std::uint32_t Load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The tile must hold at least one pixel and lie inside the picture: its first pixel is read before
// the loops, as the one the rest are compared with.
TileClass Classify(const Image& img, const SDL_Rect& t) {
    const std::uint8_t* first = img.pixel(t.x, t.y);
    std::uint32_t colour = Load(first);
    Uint8 a0 = first[3];
    bool clear = true;
    bool opaque = true;
    bool uniform = true;
    bool solid = true;
    for (int y = t.y; y < t.y + t.h; ++y) {
        const std::uint8_t* p = img.pixel(t.x, y);
        for (int x = 0; x < t.w; ++x, p += 4) {
            Uint8 a = p[3];
            clear = clear && a == 0;
            opaque = opaque && a == 255;
            uniform = uniform && a == a0;
            solid = solid && Load(p) == colour;
        }
    }
    TileClass c;
    // The kinds overlap, so the cheapest to draw is tried first: a clear tile is also uniform, and
    // a single opaque colour is also opaque. One colour at alpha 128 is not a Fill and ends as
    // Uniform with alpha 128.
    if (clear) {
        c.kind = TileClass::Kind::Clear;
    } else if (solid && a0 == 255) {
        c.kind = TileClass::Kind::Fill;
        c.rgba = colour;
    } else if (opaque) {
        c.kind = TileClass::Kind::Opaque;
    } else if (uniform) {
        c.kind = TileClass::Kind::Uniform;
        c.alpha = a0;
    } else {
        c.kind = TileClass::Kind::Mixed;
    }
    return c;
}

bool Bgr(Uint32 format) {
    return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
}

// The old contents of `pixels` are replaced, so one buffer can serve row after row. Shifts build
// the words, so their value does not depend on the machine's byte order: the bytes 1, 2, 3 without
// alpha give 0xFF030201 when `bgr` is set and 0xFF010203 otherwise.
void Pack(const Image& img, const SDL_Rect& at, bool bgr, bool keepAlpha,
          std::vector<Uint32>* pixels) {
    pixels->resize(static_cast<std::size_t>(at.w) * at.h);
    Uint32* out = pixels->data();
    for (int y = at.y; y < at.y + at.h; ++y) {
        const std::uint8_t* p = img.pixel(at.x, y);
        for (int x = 0; x < at.w; ++x, p += 4) {
            Uint32 r = p[0];
            Uint32 g = p[1];
            Uint32 b = p[2];
            Uint32 a = keepAlpha ? p[3] : 255;
            *out++ = bgr ? (a << 24 | b << 16 | g << 8 | r) : (a << 24 | r << 16 | g << 8 | b);
        }
    }
}

// FNV-1a and a multiply-rotate mix: two unrelated hashes of the same words.
void Hash(const std::vector<Uint32>& words, std::uint64_t seed, std::uint64_t out[2]) {
    std::uint64_t a = 1469598103934665603ULL ^ seed;
    std::uint64_t b = 0x9E3779B97F4A7C15ULL + seed;
    for (Uint32 w : words) {
        a = (a ^ w) * 1099511628211ULL;
        b = (b ^ w) * 0xBF58476D1CE4E5B9ULL;
        // A multiplication carries changes only towards the high bits; the rotation brings them
        // back down for the next word.
        b = (b << 31) | (b >> 33);
    }
    out[0] = a;
    out[1] = b;
}

PicturePiece MakePiece(const Image& img, const SDL_Rect& at, const TileClass& c,
                       const PiecePlan& plan) {
    PicturePiece piece;
    piece.at = at;
    piece.alpha = c.kind == TileClass::Kind::Uniform ? c.alpha : 255;
    if (c.kind == TileClass::Kind::Fill) {
        // The colour was loaded from the picture's bytes as they lay, so reading it back as bytes
        // gives red, green, blue on a machine of either byte order.
        const auto* rgba = reinterpret_cast<const std::uint8_t*>(&c.rgba);
        piece.kind = PicturePiece::Kind::Fill;
        piece.r = rgba[0];
        piece.g = rgba[1];
        piece.b = rgba[2];
        // A Fill leaves here with no pixels and with both hashes still zero, so its hashes must
        // not be used to look up stored pixels.
        return piece;
    }
    piece.kind = c.kind == TileClass::Kind::Opaque    ? PicturePiece::Kind::Opaque
                 : c.kind == TileClass::Kind::Uniform ? PicturePiece::Kind::Uniform
                                                      : PicturePiece::Kind::Mixed;
    bool keepAlpha = piece.kind == PicturePiece::Kind::Mixed;
    std::vector<Uint32> pixels;
    Pack(img, at, Bgr(keepAlpha ? plan.alpha : plan.opaque), keepAlpha, &pixels);
    // Kind, alpha, width and height go into the seed because the words alone don't tell 16 x 8
    // from 8 x 16 pixels of one colour: those sizes give 0x100008 and 0x080010 in the low bits.
    // The fields stay apart as long as width and height are below 65536.
    std::uint64_t seed = static_cast<std::uint64_t>(piece.kind) << 40 |
                         static_cast<std::uint64_t>(piece.alpha) << 32 |
                         static_cast<std::uint64_t>(at.w) << 16 | static_cast<std::uint64_t>(at.h);
    Hash(pixels, seed, piece.hash);
    piece.pixels = PixelRuns(pixels);
    return piece;
}

}  // namespace

// Only one row is held unpacked at a time. For a format it doesn't know, it returns before
// touching `out`.
bool PackPart(const Image& img, const SDL_Rect& part, Uint32 format, PixelRuns* out) {
    bool alpha = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    if (!alpha && format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_BGR888) {
        return false;
    }
    *out = PixelRuns();
    std::vector<Uint32> row;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Pack(img, SDL_Rect{part.x, y, part.w, 1}, Bgr(format), alpha, &row);
        out->append(row.data(), row.size());
    }
    out->shrink();
    return true;
}

// The formats must come as a pair with the same channel order, so ARGB8888 with BGR888 is refused.
bool CanCut(Uint32 alphaFormat, Uint32 opaqueFormat) {
    return (alphaFormat == SDL_PIXELFORMAT_ARGB8888 && opaqueFormat == SDL_PIXELFORMAT_RGB888) ||
           (alphaFormat == SDL_PIXELFORMAT_ABGR8888 && opaqueFormat == SDL_PIXELFORMAT_BGR888);
}

std::vector<PicturePiece> CutPicture(const Image& img, const SDL_Rect& part,
                                     const PiecePlan& plan) {
    struct Span {
        SDL_Rect at;
        TileClass c;
    };
    std::vector<Span> spans;
    std::vector<std::size_t> above;  // spans that end on the band before this one
    // With a tile of zero the loops below would never advance.
    int tile = std::max(1, plan.tile);
    for (int y = part.y; y < part.y + part.h; y += tile) {
        // The last band and the last column may be smaller: a part 40 pixels high with tiles of 16
        // gives bands of 16, 16 and 8.
        int h = std::min(tile, part.y + part.h - y);
        std::vector<std::size_t> here;
        // The run starts out Clear, which close() drops, so the first tile of a band needs no
        // special case.
        TileClass run;
        int runX = part.x;
        // A run joins the span above it of the same kind and columns, else starts one.
        auto close = [&](int endX) {
            if (run.kind == TileClass::Kind::Clear || endX <= runX) {
                return;
            }
            SDL_Rect at{runX, y, endX - runX, h};
            // When tiles are shared, only Fill grows downwards: the others must keep the size of a
            // tile, or equal tiles in two frames would no longer have equal hashes.
            bool tall = !plan.share || run.kind == TileClass::Kind::Fill;
            for (std::size_t i : above) {
                Span& s = spans[i];
                if (tall && s.c.joins(run) && s.at.x == at.x && s.at.w == at.w &&
                    s.at.y + s.at.h == y) {
                    s.at.h += h;
                    // The grown span is listed for this band too, so that the next band can extend
                    // it further.
                    here.push_back(i);
                    return;
                }
            }
            spans.push_back(Span{at, run});
            here.push_back(spans.size() - 1);
        };
        for (int x = part.x; x < part.x + part.w; x += tile) {
            int w = std::min(tile, part.x + part.w - x);
            TileClass c = Classify(img, SDL_Rect{x, y, w, h});
            // A tile to be shared ends the run before it even if it is of the same kind; Fill
            // tiles may still join, having no pixels to share.
            bool apart = plan.share && c.kind != TileClass::Kind::Fill;
            if (!c.joins(run) || apart) {
                close(x);
                run = c;
                runX = x;
            }
        }
        // The run still open at the right edge is closed here. With tiles of 16 from column 0, the
        // kinds Mixed, Mixed, Fill give a piece 32 wide, closed at 32, and one 16 wide, closed
        // here at 48.
        close(part.x + part.w);
        above.swap(here);
    }
    std::vector<PicturePiece> pieces;
    pieces.reserve(spans.size());
    // Pixels are packed only now, because a span can grow until the last band has been seen.
    for (const Span& s : spans) {
        pieces.push_back(MakePiece(img, s.at, s.c, plan));
        pieces.back().shared = plan.share;
    }
    return pieces;
}

}  // namespace tessera
