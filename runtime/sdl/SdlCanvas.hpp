#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/DrawList.hpp"
#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/Coverage.hpp"
#include "runtime/sdl/DirtyRegion.hpp"
#include "runtime/sdl/FrameShift.hpp"
#include "runtime/sdl/Letterbox.hpp"
#include "runtime/sdl/SpriteTextures.hpp"
#include "runtime/sdl/TextCache.hpp"
#include "runtime/sdl/TintCache.hpp"

namespace tessera {

class AssetRegistry;
class Log;

// Replays a frame's draw list onto an SDL renderer: the window's and the software rasteriser's.
// The port space is fitted into the output with letterboxing; each view is clipped to its port;
// the screen-fixed layer is fitted the same way.
//
// Each frame is first laid out as items in output pixels and compared with the last frame's:
// where the output keeps its pixels between frames, only the rectangles in which items changed
// are drawn again, and a frame that changed nothing draws nothing at all.
class SdlCanvas {
  public:
    // `outputFormat` is the pixel format of what the renderer draws into; textures are made in
    // the same channel order.
    SdlCanvas(SDL_Renderer* renderer, const AssetRegistry& assets, Log& log,
              std::vector<std::string> fontFolders, Uint32 outputFormat);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Draws a frame; returns the parts of the output that now hold new pixels (empty when the
    // picture is the same as the last one drawn).
    const DirtyRegion& draw(const DrawList& list, Size output);
    // The next draw repaints the whole output (its pixels were lost or are not known).
    void invalidate() { invalid_ = true; }
    // True (the default) when the output keeps its pixels from one draw to the next, as a
    // surface does; false repaints everything whenever anything changed.
    void setOutputKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    // Moves pixels of the output where it keeps them, so that a view whose picture moved as a
    // whole (a list dragged) need not be drawn again; false when it could not.
    void setPixelMover(std::function<bool(const FrameShift&)> mover) {
        mover_ = std::move(mover);
        movesShown_ = false;
    }
    // The same, for a mover that moves the pixels where the screen shows them (a display
    // server's copy of the window) before the frame's changed parts are sent: the output's own
    // pixels there are then left as they were, and only what was drawn again is to be sent.
    void setShownPixelMover(std::function<bool(const FrameShift&)> mover) {
        mover_ = std::move(mover);
        movesShown_ = true;
    }
    // True (the default): what opaque items drawn later hide is not drawn.
    void setSkipsHidden(bool skips) { skipsHidden_ = skips; }
    // The surface the renderer draws into, when it draws into one (SDL's software renderer):
    // opaque fills are written into it directly, the same pixels SDL's fill gives.
    void setOutputSurface(std::function<SDL_Surface*()> surface) {
        outputSurface_ = std::move(surface);
    }
    // Paints a sprite frame's texture for an output of this size ahead of its first use: at
    // once, or on a worker thread after paintInBackground.
    void prepareSprite(SpriteId sprite, int frame, Size portSize, Size output);
    // Sprites prepared ahead of their use are painted on worker threads; each draw makes
    // textures of the finished ones for a few milliseconds.
    void paintInBackground(int threads) { sprites_.paintInBackground(threads); }
    // The scale at which sprites are painted for an output of this size.
    static double PaintScale(Size portSize, Size output);
    SpriteTextures& sprites() { return sprites_; }
    const AssetRegistry& assets() const { return assets_; }
    // What the last draw laid out (for tests).
    const std::vector<CanvasItem>& items() const { return previous_; }

  private:
    // A nine-slice picture composed at a size, from the texture of the sprite frame it was
    // composed of: a sprite painted afresh (a window that settled at a new size) is composed
    // again.
    struct Stretch {
        std::uint64_t source;
        int scaleKey;
        int width;
        int height;
        bool opaque;
        PieceStore::Slot slot;  // in composed_
        long long lastUsed;
    };
    struct Placed {
        SDL_Texture* texture;
        std::uint64_t id;
        bool opaque;
    };

    void settle(Size output);
    void layout(const DrawList& list, Size output);
    void begin(const Rect& area, const Rect& port, const Letterbox& box);
    // An item of this view (its clip) with its colour and destination.
    CanvasItem newItem(CanvasItem::Kind kind, const SDL_Rect& dst, Color c, Uint8 alpha) const;
    void fill(const SDL_Rect& dst, Color c, Uint8 alpha);
    void sprite(const DrawCommand& c, bool antialias);
    void text(const DrawCommand& c);
    // `tintOnce`: a blend colour other than white is applied to a tinted copy made once.
    void copy(Placed tex, const SDL_Rect& src, const SDL_Rect& dst, Color c, Uint8 alpha, int flip,
              bool tintOnce = true);
    void pieces(const SpriteTextures::Texture& tex, const SDL_Rect& dst, Color c, Uint8 alpha,
                int flip);
    Placed nineSlice(const DrawCommand& c, const SpriteTextures::Texture& tex, int width,
                     int height);
    void markChanges(Size output);
    void render(const std::vector<CanvasItem>& items, const DirtyRegion& dirty);
    void renderSeen(const std::vector<CanvasItem>& items, std::size_t t, const SDL_Rect& area);
    void issue(const CanvasItem& item, const SDL_Rect& clip);
    // A fill, opaque or blended, written straight into the output surface; false where there is
    // none.
    bool fillOutput(const CanvasItem& item, const SDL_Rect& clip);
    void endFrame();

    SDL_Renderer* renderer_;
    const AssetRegistry& assets_;
    Log& log_;
    TextureIds ids_;
    TextureFormats formats_;
    SpriteTextures sprites_;
    TextCache texts_;
    TintCache tints_;
    // SDL's software renderer fills blended rectangles faster than it copies a tinted texture,
    // and copies a texture tinted once faster than it tints one as it copies; the other
    // renderers are faster the other way round.
    bool software_ = false;
    SDL_Texture* white_ = nullptr;
    PieceStore composed_;             // the pictures of the nine-slice sprites stretched
    std::vector<Stretch> stretches_;  // to the sizes in use
    long long frame_ = 0;
    Size lastOutput_;
    Size settled_;
    Size drawn_;             // the output size of the last draw
    int calmFrames_ = -1;    // -1: nothing drawn yet
    double paintRatio_ = 1;  // settled scale / current scale
    ViewMapping mapping_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool hidden_ = false;  // the current view's port has no pixels in the output
    std::vector<CanvasItem> previous_;
    std::vector<CanvasItem> current_;
    std::vector<CanvasItem> moved_;  // the last frame's items once pixels were moved
    DirtyRegion dirty_;              // what is drawn again
    DirtyRegion shifted_;            // the same, with the last frame's pixels moved
    DirtyRegion shown_;              // what changed on the output
    std::function<bool(const FrameShift&)> mover_;
    bool movesShown_ = false;  // the mover moves what the screen shows, not the output
    // Drawing a dirty rectangle: the items that touch it, what hides one, what is left seen.
    std::vector<std::size_t> touching_;
    std::vector<SDL_Rect> covers_;
    std::vector<SDL_Rect> parts_;
    CoverageScratch coverage_;
    std::function<SDL_Surface*()> outputSurface_;
    bool invalid_ = true;
    bool keepsPixels_ = true;
    bool skipsHidden_ = true;
};

}  // namespace tessera
