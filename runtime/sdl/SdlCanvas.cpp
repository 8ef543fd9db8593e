#include "runtime/sdl/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/Assets.hpp"

namespace tessera {

namespace {

Uint8 Channel(int v) {
    return static_cast<Uint8>(std::clamp(v, 0, 255));
}

Uint8 AlphaByte(double alpha) {
    if (!(alpha > 0)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * 255));
}

// The whole output pixels covered by a rectangle of output coordinates.
SDL_Rect Span(double x0, double y0, double x1, double y1) {
    constexpr double kFar = 1e7;  // far outside any output, and safe to round
    x0 = std::clamp(x0, -kFar, kFar);
    y0 = std::clamp(y0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar);
    y1 = std::clamp(y1, -kFar, kFar);
    int left = static_cast<int>(std::lround(std::min(x0, x1)));
    int top = static_cast<int>(std::lround(std::min(y0, y1)));
    int right = static_cast<int>(std::lround(std::max(x0, x1)));
    int bottom = static_cast<int>(std::lround(std::max(y0, y1)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

const FontInfo kDefaultFont{"default", 16, false};

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, const AssetRegistry& assets, Log& log,
               std::vector<std::string> fontFolders)
    : renderer_(renderer),
      assets_(assets),
      sprites_(renderer, assets),
      texts_(renderer, log, std::move(fontFolders)) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (white != nullptr) {
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
    }
    if (white_ != nullptr) {
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

Canvas::~Canvas() {
    if (white_ != nullptr) {
        SDL_DestroyTexture(white_);
    }
}

void Canvas::draw(const DrawList& list, Size output) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox portBox = Letterbox::Fit(list.portSize, output);
    Letterbox guiBox = Letterbox::Fit(list.guiSize, output);
    Rect wholePort{0, 0, static_cast<double>(list.portSize.width),
                   static_cast<double>(list.portSize.height)};
    Rect wholeGui{0, 0, static_cast<double>(list.guiSize.width),
                  static_cast<double>(list.guiSize.height)};
    begin(wholePort, wholePort, portBox);
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::BeginView:
                begin(c.area, c.port, portBox);
                break;
            case DrawCommand::Kind::BeginGui:
                begin(wholeGui, wholeGui, guiBox);
                break;
            case DrawCommand::Kind::Clear:
                clear(c.color);
                break;
            case DrawCommand::Kind::Sprite:
                sprite(c, list.antialias);
                break;
            case DrawCommand::Kind::Rect:
                rect(c);
                break;
            case DrawCommand::Kind::Text:
                text(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void Canvas::prepareSprite(SpriteId sprite, int frame, Size portSize, Size output, bool antialias) {
    sprites_.get(sprite, frame, Letterbox::Fit(portSize, output).scale, antialias);
}

void Canvas::begin(const Rect& area, const Rect& port, const Letterbox& box) {
    mapping_ = ViewMapping{area, port, box};
    mapping_.portInOutput(&clip_.x, &clip_.y, &clip_.w, &clip_.h);
    hidden_ = clip_.w <= 0 || clip_.h <= 0;
    if (!hidden_) {
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
}

void Canvas::clear(Color c) {
    if (hidden_) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderFillRect(renderer_, &clip_);
}

void Canvas::sprite(const DrawCommand& c, bool antialias) {
    const SpriteInfo* info = assets_.sprite(c.sprite);
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || info == nullptr || alpha == 0) {
        return;
    }
    SpriteTextures::Texture tex = sprites_.get(c.sprite, c.frame, mapping_.scaleX(), antialias);
    if (tex.texture == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(tex.texture, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(tex.texture, alpha);
    bool stretch = c.width > 0 && c.height > 0;
    double x0 = stretch ? c.x : c.x - info->originX * c.xscale;
    double y0 = stretch ? c.y : c.y - info->originY * c.yscale;
    double x1 = stretch ? c.x + c.width : x0 + info->width * c.xscale;
    double y1 = stretch ? c.y + c.height : y0 + info->height * c.yscale;
    if (!Finite(x0, y0, x1, y1)) {
        return;
    }
    SDL_Rect dst = Span(mapping_.toOutputX(x0), mapping_.toOutputY(y0), mapping_.toOutputX(x1),
                        mapping_.toOutputY(y1));
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    if (stretch && info->nineSlice > 0) {
        stretched(c, tex, dst);
        return;
    }
    int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, tex.texture, nullptr, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

// Nine-slice: the corners keep their size, the edges stretch along one axis, the middle along
// both. Corners shrink evenly when the target is smaller than two of them.
void Canvas::stretched(const DrawCommand& c, const SpriteTextures::Texture& tex,
                       const SDL_Rect& dst) {
    const SpriteInfo* info = assets_.sprite(c.sprite);
    int srcCorner = std::min({static_cast<int>(std::lround(info->nineSlice * tex.scale)),
                              tex.width / 2, tex.height / 2});
    int dstCorner = std::min(
        {static_cast<int>(std::lround(info->nineSlice * mapping_.scaleX())), dst.w / 2, dst.h / 2});
    const int sx[4] = {0, srcCorner, tex.width - srcCorner, tex.width};
    const int sy[4] = {0, srcCorner, tex.height - srcCorner, tex.height};
    const int dx[4] = {dst.x, dst.x + dstCorner, dst.x + dst.w - dstCorner, dst.x + dst.w};
    const int dy[4] = {dst.y, dst.y + dstCorner, dst.y + dst.h - dstCorner, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) {
                SDL_RenderCopy(renderer_, tex.texture, &s, &d);
            }
        }
    }
}

void Canvas::rect(const DrawCommand& c) {
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || alpha == 0 || !Finite(c.x, c.y, c.x2, c.y2)) {
        return;
    }
    SDL_Rect dst = Span(mapping_.toOutputX(c.x), mapping_.toOutputY(c.y), mapping_.toOutputX(c.x2),
                        mapping_.toOutputY(c.y2));
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    if (white_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(c.color.r), Channel(c.color.g),
                               Channel(c.color.b), alpha);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    SDL_SetTextureColorMod(white_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(white_, alpha);
    SDL_RenderCopy(renderer_, white_, nullptr, &dst);
}

void Canvas::text(const DrawCommand& c) {
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || alpha == 0 || c.text.empty() || !Finite(c.x, c.y, 0, 0)) {
        return;
    }
    const FontInfo* font = assets_.font(c.font);
    if (font == nullptr) {
        font = &kDefaultFont;
    }
    int pixels = static_cast<int>(std::lround(font->pointSize * mapping_.scaleY()));
    TextCache::Texture tex = texts_.get(*font, std::max(1, pixels), c.text);
    if (tex.texture == nullptr) {
        return;
    }
    double left = mapping_.toOutputX(c.x);
    double top = mapping_.toOutputY(c.y);
    if (c.halign == HAlign::Center) {
        left -= tex.width / 2.0;
    } else if (c.halign == HAlign::Right) {
        left -= tex.width;
    }
    if (c.valign == VAlign::Middle) {
        top -= tex.height / 2.0;
    } else if (c.valign == VAlign::Bottom) {
        top -= tex.height;
    }
    SDL_Rect dst{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), tex.width,
                 tex.height};
    SDL_SetTextureColorMod(tex.texture, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(tex.texture, alpha);
    SDL_RenderCopy(renderer_, tex.texture, nullptr, &dst);
}

}  // namespace tessera
