#pragma once

#include <SDL.h>

#include <cstdint>

namespace tessera {

// One drawing operation of a frame, laid out in output pixels: everything that decides the
// pixels it leaves, so that two equal items draw the same picture.
struct CanvasItem {
    enum class Kind : std::uint8_t { Fill, Copy };

    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::uint8_t flip = SDL_FLIP_NONE;  // Copy: SDL_RendererFlip
    Uint8 r = 0;                        // Fill: the colour; Copy: the colour modulation
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 255;         // Fill: the colour's alpha; Copy: the alpha modulation
    SDL_Rect clip{};       // the view's port in the output; nothing is drawn outside it
    SDL_Rect dst{};        // where it draws
    SDL_Rect src{};        // Copy: the part of the texture
    std::uint64_t id = 0;  // Copy: the texture's serial number (never reused in a run)
    SDL_Texture* texture = nullptr;

    // The output pixels it may change.
    inline SDL_Rect bounds() const;
    // Unscaled and unflipped: drawn under any clip it gives exactly the pixels it gives whole.
    inline bool exact() const;
    // Leaves every pixel it may change opaque, whatever was under it.
    inline bool opaque() const;
    // Leaves every pixel of `area` opaque, whatever was under it.
    inline bool covers(const SDL_Rect& area) const;
    inline bool operator==(const CanvasItem& o) const;
};

// Serial numbers of textures: a number is never given twice in a run, so that a frame's items
// tell a new picture from an old one, even one made at the same address.
class TextureIds {
  public:
    std::uint64_t next() { return ++last_; }

  private:
    std::uint64_t last_ = 0;
};

// The pixel formats textures are made in: the output's own channel order, so that drawing them
// needs no reordering; opaque pictures without an alpha channel, so that they are copied.
struct TextureFormats {
    Uint32 alpha = SDL_PIXELFORMAT_ARGB8888;
    Uint32 opaque = SDL_PIXELFORMAT_RGB888;

    static TextureFormats ForOutput(Uint32 outputFormat);
};

// Rectangles are compared millions of times a second while a list scrolls: these are inline.
inline bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect* out) {
    int left = a.x > b.x ? a.x : b.x;
    int top = a.y > b.y ? a.y : b.y;
    int right = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    int bottom = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    if (right <= left || bottom <= top) {
        *out = SDL_Rect{0, 0, 0, 0};
        return false;
    }
    *out = SDL_Rect{left, top, right - left, bottom - top};
    return true;
}

inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

inline SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) {
        return b;
    }
    if (b.w <= 0 || b.h <= 0) {
        return a;
    }
    int left = a.x < b.x ? a.x : b.x;
    int top = a.y < b.y ? a.y : b.y;
    int right = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    int bottom = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return SDL_Rect{left, top, right - left, bottom - top};
}

inline long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

inline bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

SDL_Rect CanvasItem::bounds() const {
    SDL_Rect out;
    Intersect(dst, clip, &out);
    return out;
}

bool CanvasItem::exact() const {
    return kind == Kind::Fill || (flip == SDL_FLIP_NONE && src.w == dst.w && src.h == dst.h);
}

bool CanvasItem::opaque() const {
    return blend == SDL_BLENDMODE_NONE && (kind == Kind::Fill || (exact() && a == 255));
}

bool CanvasItem::covers(const SDL_Rect& area) const {
    return opaque() && Contains(bounds(), area);
}

// Where it lies first: of two items of a moving list, that is what tells them apart.
bool CanvasItem::operator==(const CanvasItem& o) const {
    return SameRect(dst, o.dst) && id == o.id && kind == o.kind && blend == o.blend &&
           flip == o.flip && r == o.r && g == o.g && b == o.b && a == o.a &&
           SameRect(clip, o.clip) && SameRect(src, o.src);
}

}  // namespace tessera
