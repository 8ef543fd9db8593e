#include "runtime/sdl/CanvasItem.hpp"

#include <algorithm>

namespace tessera {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

TextureFormats TextureFormats::ForOutput(Uint32 outputFormat) {
    switch (outputFormat) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_BGR888:
            return TextureFormats{SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888};
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_RGB888:
            return TextureFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
        default:
            return TextureFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888};
    }
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) {
        return b;
    }
    if (b.w <= 0 || b.h <= 0) {
        return a;
    }
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.x + a.w, b.x + b.w);
    int bottom = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{left, top, right - left, bottom - top};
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

bool CanvasItem::operator==(const CanvasItem& o) const {
    return kind == o.kind && blend == o.blend && flip == o.flip && r == o.r && g == o.g &&
           b == o.b && a == o.a && id == o.id && SameRect(clip, o.clip) && SameRect(dst, o.dst) &&
           SameRect(src, o.src);
}

}  // namespace tessera
