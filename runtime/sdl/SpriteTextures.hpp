#pragma once

#include <SDL.h>

#include <deque>
#include <unordered_map>

#include "runtime/Assets.hpp"

namespace tessera {

// Sprite frames painted by their painters at the output scale, one texture per sprite, frame,
// scale and anti-aliasing switch. Only a few scales are kept: a window resized to a new scale
// drops the textures of the scale that was used longest ago.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* renderer, const AssetRegistry& assets);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        double scale = 1;  // texture pixels per sprite pixel
    };
    // The frame's texture, painted now if it is not ready. Null texture for an unknown sprite.
    Texture get(SpriteId sprite, int frame, double scale, bool antialias);
    int count() const { return static_cast<int>(textures_.size()); }

    // Scales are kept in steps of 1/64.
    static int ScaleKey(double scale);

  private:
    struct Key {
        SpriteId sprite;
        int frame;
        int scaleKey;
        bool antialias;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    Texture paint(const SpriteInfo& info, int frame, double scale, bool antialias);
    void noteScale(int scaleKey);

    SDL_Renderer* renderer_;
    const AssetRegistry& assets_;
    std::unordered_map<Key, Texture, KeyHash> textures_;
    std::deque<int> recentScales_;  // most recent first
};

}  // namespace tessera
