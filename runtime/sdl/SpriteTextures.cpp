#include "runtime/sdl/SpriteTextures.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/Image.hpp"

namespace tessera {

namespace {

constexpr std::size_t kScalesKept = 3;
constexpr int kMaxTextureSide = 8192;

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const AssetRegistry& assets)
    : renderer_(renderer), assets_(assets) {}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, tex] : textures_) {
        SDL_DestroyTexture(tex.texture);
    }
}

std::size_t SpriteTextures::KeyHash::operator()(const Key& k) const {
    std::size_t h = static_cast<std::size_t>(k.sprite);
    h = h * 1000003u ^ static_cast<std::size_t>(k.frame);
    h = h * 1000003u ^ static_cast<std::size_t>(k.scaleKey);
    return h * 2u + (k.antialias ? 1u : 0u);
}

int SpriteTextures::ScaleKey(double scale) {
    return std::max(1, static_cast<int>(std::lround(scale * 64)));
}

void SpriteTextures::noteScale(int scaleKey) {
    if (!recentScales_.empty() && recentScales_.front() == scaleKey) {
        return;
    }
    std::erase(recentScales_, scaleKey);
    recentScales_.push_front(scaleKey);
    while (recentScales_.size() > kScalesKept) {
        int dropped = recentScales_.back();
        recentScales_.pop_back();
        std::erase_if(textures_, [dropped](auto& entry) {
            if (entry.first.scaleKey != dropped) {
                return false;
            }
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
}

SpriteTextures::Texture SpriteTextures::get(SpriteId sprite, int frame, double scale,
                                            bool antialias) {
    const SpriteInfo* info = assets_.sprite(sprite);
    if (info == nullptr || info->width <= 0 || info->height <= 0) {
        return {};
    }
    int frames = std::max(1, info->frameCount);
    frame = ((frame % frames) + frames) % frames;
    bool aa = info->vector ? antialias : true;
    int scaleKey = ScaleKey(scale);
    noteScale(scaleKey);
    Key key{sprite, frame, scaleKey, aa};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        return it->second;
    }
    Texture tex = paint(*info, frame, scaleKey / 64.0, aa);
    textures_.emplace(key, tex);
    return tex;
}

SpriteTextures::Texture SpriteTextures::paint(const SpriteInfo& info, int frame, double scale,
                                              bool antialias) {
    int w = std::clamp(static_cast<int>(std::lround(info.width * scale)), 1, kMaxTextureSide);
    int h = std::clamp(static_cast<int>(std::lround(info.height * scale)), 1, kMaxTextureSide);
    auto img = std::make_shared<Image>(w, h);
    if (info.paint) {
        info.paint(*img, PaintRequest{frame, scale, antialias});
    }
    if (img->width != w || img->height != h ||
        img->rgba.size() != static_cast<std::size_t>(w) * h * 4) {
        return {};  // a painter that changed the picture's size paints nothing
    }
    Texture tex;
    tex.width = w;
    tex.height = h;
    tex.scale = static_cast<double>(w) / info.width;
    tex.part = info.nineSlice > 0 ? SDL_Rect{0, 0, w, h} : OpaquePart(*img);
    if (tex.part.w <= 0 || tex.part.h <= 0) {
        return tex;
    }
    tex.texture = MakeTexture(renderer_, *img, tex.part);
    if (info.nineSlice > 0) {
        tex.picture = std::move(img);
    }
    return tex;
}

SDL_Rect OpaquePart(const Image& img) {
    int left = img.width;
    int right = -1;
    int top = img.height;
    int bottom = -1;
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* row = img.pixel(0, y);
        for (int x = 0; x < img.width; ++x) {
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < left) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& img, const SDL_Rect& part) {
    auto* pixels = const_cast<std::uint8_t*>(img.pixel(part.x, part.y));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, part.w, part.h, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace tessera
