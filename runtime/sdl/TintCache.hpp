#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

// Textures with their colours multiplied by a blend colour, made once for each texture and
// colour: SDL's software renderer copies a texture far faster than it modulates one as it
// draws. Tints not drawn for a while are dropped once there are many.
class TintCache {
  public:
    TintCache(SDL_Renderer* renderer, TextureIds& ids);
    ~TintCache();
    TintCache(const TintCache&) = delete;
    TintCache& operator=(const TintCache&) = delete;

    struct Tinted {
        SDL_Texture* texture = nullptr;  // null: it cannot be made here (draw with a modulation)
        std::uint64_t id = 0;
    };
    // `source` (serial number `id`) tinted with (r, g, b).
    Tinted get(SDL_Texture* source, std::uint64_t id, Uint8 r, Uint8 g, Uint8 b);
    void endFrame();
    int count() const { return static_cast<int>(tints_.size()); }

  private:
    struct Entry {
        Tinted tinted;
        long long lastUsed = 0;
    };
    using Key = std::tuple<std::uint64_t, Uint8, Uint8, Uint8>;

    SDL_Texture* make(SDL_Texture* source, Uint8 r, Uint8 g, Uint8 b);

    SDL_Renderer* renderer_;
    TextureIds& ids_;
    bool targets_ = false;  // the renderer can draw into textures
    std::map<Key, Entry> tints_;
    long long frame_ = 0;
};

}  // namespace tessera
