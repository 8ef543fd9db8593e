#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "runtime/DrawList.hpp"
#include "runtime/sdl/Letterbox.hpp"
#include "runtime/sdl/SpriteTextures.hpp"
#include "runtime/sdl/TextCache.hpp"

namespace tessera {

class AssetRegistry;
class Log;

// Replays a frame's draw list onto an SDL renderer: the window's and the software rasteriser's.
// The port space is fitted into the output with letterboxing; each view is clipped to its port;
// the screen-fixed layer is fitted the same way.
class SdlCanvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const AssetRegistry& assets, Log& log,
              std::vector<std::string> fontFolders);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void draw(const DrawList& list, Size output);
    // Paints a sprite frame's texture for an output of this size ahead of its first use.
    void prepareSprite(SpriteId sprite, int frame, Size portSize, Size output);
    const AssetRegistry& assets() const { return assets_; }

  private:
    struct Stretch {
        SpriteId sprite;
        int frame;
        int scaleKey;
        bool antialias;
        int width;
        int height;
        SDL_Texture* texture;
        long long lastUsed;
    };

    void settle(Size output);
    void begin(const Rect& area, const Rect& port, const Letterbox& box);
    void clear(Color c);
    void sprite(const DrawCommand& c, bool antialias);
    void stretched(const DrawCommand& c, const SpriteTextures::Texture& tex, const SDL_Rect& dst,
                   bool antialias);
    SDL_Texture* nineSlice(const DrawCommand& c, const SpriteTextures::Texture& tex, int width,
                           int height, bool antialias);
    void rect(const DrawCommand& c);
    void text(const DrawCommand& c);

    SDL_Renderer* renderer_;
    const AssetRegistry& assets_;
    SpriteTextures sprites_;
    TextCache texts_;
    SDL_Texture* white_ = nullptr;
    std::vector<Stretch> stretches_;  // nine-slice sprites stretched to the sizes in use
    long long frame_ = 0;
    Size lastOutput_;
    Size settled_;
    int calmFrames_ = -1;    // -1: nothing drawn yet
    double paintRatio_ = 1;  // settled scale / current scale
    ViewMapping mapping_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool hidden_ = false;  // the current view's port has no pixels in the output
    // SDL's software renderer fills blended rectangles faster than it copies a tinted texture;
    // the other renderers are faster the other way round.
    bool fillRects_ = false;
};

}  // namespace tessera
