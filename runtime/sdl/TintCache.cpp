/*
 * Draws a texture once, modulated, into a second texture and returns that copy for later requests
 * with the same serial number and colour. The copy is made through the renderer itself, so nothing
 * is tinted unless it can draw into textures. Each request marks its entry with the current frame,
 * and endFrame uses those marks to drop old copies.
 */
#include "runtime/sdl/TintCache.hpp"

namespace tessera {

namespace {

constexpr std::size_t kCacheLimit = 256;
constexpr long long kKeepFrames = 600;

}  // namespace

TintCache::TintCache(SDL_Renderer* renderer, TextureIds& ids) : renderer_(renderer), ids_(ids) {
    SDL_RendererInfo info;
    targets_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
               (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

TintCache::~TintCache() {
    for (auto& [key, entry] : tints_) {
        SDL_DestroyTexture(entry.tinted.texture);
    }
}

TintCache::Tinted TintCache::get(SDL_Texture* source, std::uint64_t id, Uint8 r, Uint8 g, Uint8 b) {
    if (!targets_ || source == nullptr) {
        return {};
    }
    // The serial number stands for the source, not its pointer: SDL may give a new texture the
    // address of a destroyed one, which would then match an old tint.
    Key key{id, r, g, b};
    auto it = tints_.find(key);
    if (it == tints_.end()) {
        SDL_Texture* made = make(source, r, g, b);
        // A failed copy is stored as null with id 0, so it is not attempted again while the entry
        // lasts.
        it = tints_.emplace(key, Entry{Tinted{made, made != nullptr ? ids_.next() : 0}, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tinted;
}

// Copies the source into a texture of its size and format, modulated and without blending, so
// the alpha stays as it was: drawing the result blends exactly as the modulated source would.
SDL_Texture* TintCache::make(SDL_Texture* source, Uint8 r, Uint8 g, Uint8 b) {
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (SDL_QueryTexture(source, &format, nullptr, &w, &h) != 0 ||
        SDL_GetTextureBlendMode(source, &blend) != 0) {
        return nullptr;
    }
    SDL_Texture* tinted = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (tinted == nullptr) {
        return nullptr;
    }
    // Tinting can happen in the middle of drawing, so the target in use is remembered and put back
    // afterwards; null means the window.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, tinted) == 0;
    if (ok) {
        // Without blending, the new texture's undefined contents cannot show through. Modulation
        // scales each channel by its colour over 255: a red of 200 with r = 128 becomes about 100.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, 255);
        ok = SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
        // The source gets its blend mode back, but its colour and alpha modulation end up neutral,
        // whatever they were before.
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (!ok) {
        SDL_DestroyTexture(tinted);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tinted, blend);
    SDL_SetTextureScaleMode(tinted, SDL_ScaleModeLinear);
    return tinted;
}

void TintCache::endFrame() {
    ++frame_;
    if (tints_.size() <= kCacheLimit) {
        return;
    }
    for (auto it = tints_.begin(); it != tints_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.tinted.texture);
            it = tints_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tessera
