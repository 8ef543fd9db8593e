#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <unordered_map>

#include "runtime/Image.hpp"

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
        SDL_Texture* texture = nullptr;  // null: nothing to draw (unknown or fully clear)
        int width = 0;                   // the whole painted picture
        int height = 0;
        double scale = 1;  // picture pixels per sprite pixel
        // The part of the picture that the texture holds: clear margins are cut off, so that
        // drawing never blends pixels that change nothing.
        SDL_Rect part{0, 0, 0, 0};
        // Nine-slice sprites keep their picture, to be stretched into new sizes.
        std::shared_ptr<const Image> picture;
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

// The smallest rectangle that holds every pixel that is not fully clear (empty if none is).
SDL_Rect OpaquePart(const Image& img);
// A texture of one part of a picture, blended and smoothly scaled when drawn.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& img, const SDL_Rect& part);

}  // namespace tessera
