#include "runtime/sdl/SdlCanvas.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/Assets.hpp"
#include "runtime/sdl/NineSlice.hpp"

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

// The whole output pixels of a rectangle of output coordinates. The size is rounded on its own,
// so a picture drawn at its own size stays exactly that size wherever it lies.
SDL_Rect Span(double x0, double y0, double x1, double y1) {
    constexpr double kFar = 1e7;  // far outside any output, and safe to round
    double left = std::clamp(std::min(x0, x1), -kFar, kFar);
    double top = std::clamp(std::min(y0, y1), -kFar, kFar);
    double width = std::clamp(std::abs(x1 - x0), 0.0, kFar);
    double height = std::clamp(std::abs(y1 - y0), 0.0, kFar);
    return SDL_Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                    static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

const FontInfo kDefaultFont{"default", 16, false};

// The white texture that rectangles are drawn with, tinted; larger rectangles take several.
constexpr int kWhiteSide = 256;

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const AssetRegistry& assets, Log& log,
                     std::vector<std::string> fontFolders)
    : renderer_(renderer),
      assets_(assets),
      sprites_(renderer, assets),
      texts_(renderer, log, std::move(fontFolders)) {
    SDL_Surface* white =
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteSide, kWhiteSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (white != nullptr) {
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
    }
    if (white_ != nullptr) {
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    SDL_RendererInfo info;
    fillRects_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 &&
        ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0);
}

SdlCanvas::~SdlCanvas() {
    if (white_ != nullptr) {
        SDL_DestroyTexture(white_);
    }
    for (Stretch& st : stretches_) {
        SDL_DestroyTexture(st.texture);
    }
}

void SdlCanvas::draw(const DrawList& list, Size output) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox portBox = Letterbox::Fit(list.portSize, output);
    Letterbox guiBox = Letterbox::Fit(list.guiSize, output);
    settle(output);
    paintRatio_ = Letterbox::Fit(list.portSize, settled_).scale / portBox.scale;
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
    ++frame_;
}

void SdlCanvas::prepareSprite(SpriteId sprite, int frame, Size portSize, Size output) {
    // Vector anti-aliasing, once switched on, stays on for the rest of the run: the smooth
    // picture is the one that will be drawn. A rough one is painted if it is ever needed.
    sprites_.get(sprite, frame, Letterbox::Fit(portSize, output).scale, true);
}

// While the output keeps changing size (a window being resized), sprites keep the pictures of
// the last settled size, scaled; they are painted afresh once the size has held for a moment.
void SdlCanvas::settle(Size output) {
    constexpr int kCalmFrames = 15;
    if (calmFrames_ < 0) {
        settled_ = lastOutput_ = output;
        calmFrames_ = kCalmFrames;
    } else if (!(output == lastOutput_)) {
        lastOutput_ = output;
        calmFrames_ = 0;
    } else if (calmFrames_ < kCalmFrames && ++calmFrames_ == kCalmFrames) {
        settled_ = output;
    }
}

void SdlCanvas::begin(const Rect& area, const Rect& port, const Letterbox& box) {
    mapping_ = ViewMapping{area, port, box};
    mapping_.portInOutput(&clip_.x, &clip_.y, &clip_.w, &clip_.h);
    hidden_ = clip_.w <= 0 || clip_.h <= 0;
    if (!hidden_) {
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
}

void SdlCanvas::clear(Color c) {
    if (hidden_) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderFillRect(renderer_, &clip_);
}

void SdlCanvas::sprite(const DrawCommand& c, bool antialias) {
    const SpriteInfo* info = assets_.sprite(c.sprite);
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || info == nullptr || alpha == 0) {
        return;
    }
    SpriteTextures::Texture tex =
        sprites_.get(c.sprite, c.frame, mapping_.scaleX() * paintRatio_, antialias);
    if (tex.texture == nullptr) {
        return;
    }
    bool stretch = c.width > 0 && c.height > 0;
    double x0 = stretch ? c.x : c.x - info->originX * c.xscale;
    double y0 = stretch ? c.y : c.y - info->originY * c.yscale;
    double x1 = stretch ? c.x + c.width : x0 + info->width * c.xscale;
    double y1 = stretch ? c.y + c.height : y0 + info->height * c.yscale;
    if (!Finite(x0, y0, x1, y1)) {
        return;
    }
    double ox0 = mapping_.toOutputX(x0);
    double oy0 = mapping_.toOutputY(y0);
    double ox1 = mapping_.toOutputX(x1);
    double oy1 = mapping_.toOutputY(y1);
    SDL_SetTextureColorMod(tex.texture, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(tex.texture, alpha);
    if (stretch && info->nineSlice > 0) {
        stretched(c, tex, Span(ox0, oy0, ox1, oy1), antialias);
        return;
    }
    // Only the part of the picture that is not clear is drawn, where it lies in the whole.
    double fx0 = static_cast<double>(tex.part.x) / tex.width;
    double fx1 = static_cast<double>(tex.part.x + tex.part.w) / tex.width;
    double fy0 = static_cast<double>(tex.part.y) / tex.height;
    double fy1 = static_cast<double>(tex.part.y + tex.part.h) / tex.height;
    SDL_Rect dst = Span(ox0 + (ox1 - ox0) * fx0, oy0 + (oy1 - oy0) * fy0, ox0 + (ox1 - ox0) * fx1,
                        oy0 + (oy1 - oy0) * fy1);
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopy(renderer_, tex.texture, nullptr, &dst);
    } else {
        SDL_RenderCopyEx(renderer_, tex.texture, nullptr, &dst, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

// Nine-slice: the corners keep their size, the edges stretch along their length, the middle
// both ways. Each size in use is composed once and then copied as it is.
void SdlCanvas::stretched(const DrawCommand& c, const SpriteTextures::Texture& tex,
                          const SDL_Rect& dst, bool antialias) {
    if (dst.w <= 0 || dst.h <= 0 || tex.picture == nullptr) {
        return;
    }
    SDL_Texture* composed = nineSlice(c, tex, dst.w, dst.h, antialias);
    if (composed == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(composed, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(composed, AlphaByte(c.alpha));
    SDL_RenderCopy(renderer_, composed, nullptr, &dst);
}

SDL_Texture* SdlCanvas::nineSlice(const DrawCommand& c, const SpriteTextures::Texture& tex,
                                  int width, int height, bool antialias) {
    constexpr std::size_t kKept = 8;
    int scaleKey = SpriteTextures::ScaleKey(mapping_.scaleX());
    for (Stretch& st : stretches_) {
        if (st.sprite == c.sprite && st.frame == c.frame && st.scaleKey == scaleKey &&
            st.antialias == antialias && st.width == width && st.height == height) {
            st.lastUsed = frame_;
            return st.texture;
        }
    }
    if (stretches_.size() >= kKept) {
        auto oldest = std::min_element(
            stretches_.begin(), stretches_.end(),
            [](const Stretch& a, const Stretch& b) { return a.lastUsed < b.lastUsed; });
        SDL_DestroyTexture(oldest->texture);
        stretches_.erase(oldest);
    }
    const SpriteInfo* info = assets_.sprite(c.sprite);
    int srcCorner = static_cast<int>(std::lround(info->nineSlice * tex.scale));
    int dstCorner = static_cast<int>(std::lround(info->nineSlice * mapping_.scaleX()));
    Image img = ComposeNineSlice(*tex.picture, srcCorner, width, height, dstCorner);
    SDL_Texture* texture = MakeTexture(renderer_, img, SDL_Rect{0, 0, width, height});
    if (texture != nullptr) {
        stretches_.push_back(
            Stretch{c.sprite, c.frame, scaleKey, antialias, width, height, texture, frame_});
    }
    return texture;
}

void SdlCanvas::rect(const DrawCommand& c) {
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || alpha == 0 || !Finite(c.x, c.y, c.x2, c.y2)) {
        return;
    }
    SDL_Rect dst = Span(mapping_.toOutputX(c.x), mapping_.toOutputY(c.y), mapping_.toOutputX(c.x2),
                        mapping_.toOutputY(c.y2));
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    if (fillRects_ || white_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Channel(c.color.r), Channel(c.color.g),
                               Channel(c.color.b), alpha);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    SDL_SetTextureColorMod(white_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(white_, alpha);
    // Unscaled copies: the cheapest way to fill with a blend on every renderer.
    for (int y = dst.y; y < dst.y + dst.h; y += kWhiteSide) {
        for (int x = dst.x; x < dst.x + dst.w; x += kWhiteSide) {
            int w = std::min(kWhiteSide, dst.x + dst.w - x);
            int h = std::min(kWhiteSide, dst.y + dst.h - y);
            SDL_Rect src{0, 0, w, h};
            SDL_Rect part{x, y, w, h};
            SDL_RenderCopy(renderer_, white_, &src, &part);
        }
    }
}

void SdlCanvas::text(const DrawCommand& c) {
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
