#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "runtime/Assets.hpp"
#include "runtime/Image.hpp"
#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/PictureTiles.hpp"
#include "runtime/sdl/PieceStore.hpp"
#include "runtime/sdl/PixelRuns.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"

namespace tessera {

class PaintWorkers;
class PictureAhead;
class SpriteDiskCache;

// A sprite frame painted at a scale, not yet a texture. Painting needs no renderer, so it may
// happen on any thread. Only what the texture is made of is kept: the part that is not clear,
// already in the texture's format, or the pieces of a cut picture.
struct PaintedFrame {
    int width = 0;  // the whole painted picture; 0: nothing was painted
    int height = 0;
    double scale = 1;
    SDL_Rect part{0, 0, 0, 0};  // the part that is not clear
    bool opaque = false;        // every pixel of the part is fully opaque
    // The whole picture, kept only for texture formats that are not converted here.
    std::shared_ptr<Image> image;
    // Nine-slice sprites: the whole picture packed, to be composed into new sizes.
    std::shared_ptr<const PackedImage> picture;
    // The part in `format`, row after row, packed; empty when the picture is cut or `image`
    // holds it.
    PixelRuns pixels;
    Uint32 format = 0;
    bool cut = false;  // large pictures are cut into pieces (below) instead of one texture
    std::vector<PicturePiece> pieces;

    bool painted() const { return width > 0; }
    // Bytes of pixels it holds.
    std::size_t bytes() const;

    // Nothing painted: an unknown sprite or a painter that changed the picture's size. With a
    // plan, a picture large enough is cut. With a disk cache and an art version, the picture
    // is taken from the cache when it is there, and kept in it when it is painted.
    static PaintedFrame Paint(const SpriteInfo& info, int frame, double scale, bool antialias,
                              const TextureFormats& formats, const PiecePlan* plan = nullptr,
                              SpriteDiskCache* cache = nullptr, const std::string& artVersion = {});
};

// A sprite frame painted a band of rows at a time, so that a large picture can be painted a
// little in each of several frames of the game. The bands give the same pixels as painting the
// picture whole. It holds copies of all it reads.
class FramePainting {
  public:
    FramePainting(SpriteInfo info, int frame, double scale, bool antialias,
                  const TextureFormats& formats, std::optional<PiecePlan> plan);
    // The picture is taken from the disk cache when it is there (nothing is painted then), and
    // kept in it once painted; nothing is kept without an art version.
    void keepIn(SpriteDiskCache* cache, std::string artVersion);
    // From now on the painted picture is kept in the cache by a job handed to `later`, which
    // runs it on another thread, instead of at once by finish().
    using Later = std::function<void(std::function<void()> job)>;
    void keepLater(Later later) { later_ = std::move(later); }

    // Paints bands for about `seconds`: one band at least, and every row left, in one request,
    // when `seconds` is infinite. Bands are as many rows as the time left allows at the pace of
    // the rows before, at most twice the band before, within the limits below. True once the
    // picture is painted.
    bool paintFor(double seconds);
    // Paints every row left now, the middle bands through `together`, which may paint them
    // side by side on several threads in any order: together(bands, paintBand) calls
    // paintBand(0) ... paintBand(bands - 1) once each and returns once all are done. The first
    // rows are painted before, alone, so that a painter that changes the picture's size does
    // so before any band is painted beside it; the last band after, alone, since the band
    // that finishes a picture may go over all of it. The same pixels as painting it whole.
    using Together = std::function<void(int bands, const std::function<void(int band)>&)>;
    void paintAllTogether(const Together& together);
    bool done() const;
    // The painted frame, as PaintedFrame::Paint gives it; every row left is painted first. The
    // last call.
    PaintedFrame finish();
    // The whole picture alone (every row left is painted first), for a painting finished
    // elsewhere; null when the painter changed its size. The last call.
    std::shared_ptr<Image> takePicture();
    // Takes a picture of this frame painted elsewhere (see PictureAhead) instead of painting
    // it; it is kept on disk as a painted one is, unless it was read from there (`kept`).
    // False (and nothing taken) unless nothing is painted yet and the picture has this frame's
    // size.
    bool takePainted(std::shared_ptr<Image> picture, bool kept = false);
    // Takes the picture from the disk cache, if it is kept there and nothing is painted yet.
    bool takeKept();

    // Rows a band has: the first band, and every band when no time is left, the fewest.
    static constexpr int kFewestBandRows = 8;
    static constexpr int kMostBandRows = 64;
    // Rows of each band painted side by side: small enough that the threads share a picture's
    // costly rows evenly.
    static constexpr int kSideBySideBandRows = 16;

  private:
    void paintRows(int last);
    SpriteDiskCache::Key keptKey() const;

    SpriteInfo info_;
    int frame_;
    double scale_;
    bool antialias_;
    TextureFormats formats_;
    std::optional<PiecePlan> plan_;
    int width_;
    int height_;
    std::shared_ptr<Image> image_;
    int nextRow_ = 0;
    int paintedRows_ = 0;
    int lastBandRows_ = 0;
    double paintingSeconds_ = 0;
    bool resized_ = false;  // a painter changed the picture's size: it paints nothing
    SpriteDiskCache* cache_ = nullptr;
    std::string artVersion_;
    Later later_;
    bool fromCache_ = false;
};

// Sprite frames painted by their painters at the output scale, one picture per sprite, frame,
// scale and anti-aliasing switch, kept packed and made a texture while it is drawn. Only a few
// scales are kept: a window resized to a new scale drops the textures of the scale that was used
// longest ago.
class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* renderer, const AssetRegistry& assets, TextureIds& ids,
                   TextureFormats formats);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A piece of a cut picture, with its texture.
    struct Piece {
        PicturePiece::Kind kind = PicturePiece::Kind::Mixed;
        Uint8 alpha = 255;  // Uniform
        Uint8 r = 0;        // Fill
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_Rect at{0, 0, 0, 0};  // from the part's top-left corner
        PieceStore::Slot slot;
    };

    struct Texture {
        PieceStore::Slot slot;  // the picture's part; none: nothing to draw or cut in pieces
        int width = 0;          // the whole painted picture
        int height = 0;
        double scale = 1;  // picture pixels per sprite pixel
        // The part of the picture that the texture holds: clear margins are cut off, so that
        // drawing never blends pixels that change nothing.
        SDL_Rect part{0, 0, 0, 0};
        bool opaque = false;  // drawn without blending at full alpha
        // Nine-slice sprites keep their picture, to be stretched into new sizes.
        std::shared_ptr<const PackedImage> picture;
        // A cut picture: these pieces instead of one texture.
        std::shared_ptr<const std::vector<Piece>> pieces;

        bool drawable() const { return slot.stored() || pieces != nullptr; }
        // Its texture, made now if it is not made (see PieceStore); null if none.
        SDL_Texture* texture() const { return slot.stored() ? slot.store->texture(slot) : nullptr; }
    };
    // The frame's texture, painted now if it is not ready (or taken from the worker painting
    // it). Null texture for an unknown sprite.
    Texture get(SpriteId sprite, int frame, double scale, bool antialias);
    // From now on, frames asked for ahead of their use are painted on this many worker threads.
    void paintInBackground(int threads);
    // From now on (with workers), a frame drawn that nobody asked for ahead is asked for then,
    // and drawn once painted, in a later frame, instead of being painted at once: on one thread
    // painting a large picture at once would hold up the whole frame.
    void drawOncePainted() { drawOncePainted_ = true; }
    // From now on, painted frames are kept on disk, and taken from there on later runs.
    void keepOnDisk(std::unique_ptr<SpriteDiskCache> cache);
    // A frame being painted ahead of the window: taken (waited for if need be) instead of
    // painting the frame when it is first wanted at its scale. When the scale is `confirmed`
    // (it is the one the window draws at) and the sprite is registered, a worker finishes the
    // frame from it (the texture's pixels) as soon as it is painted. Otherwise it is dropped
    // once it is finished and a frame has been drawn without wanting it.
    void offer(std::shared_ptr<PictureAhead> picture, bool confirmed = false);
    // What the disk cache has to log (once each), for the thread that owns the log.
    std::vector<std::string> takeCacheNotes();
    // Asks for a frame ahead of its first use: painted by a worker when there are workers, at
    // once otherwise.
    void request(SpriteId sprite, int frame, double scale, bool antialias);
    // Makes textures of the frames that workers finished, for about `seconds` at most (where the
    // frames are painted on this thread, painting them is part of that time).
    void adoptPainted(double seconds);
    // Frames asked for whose textures are not made yet.
    std::size_t waiting() const;
    // How a frame of this sprite is to be cut; null: it stays one texture.
    const PiecePlan* planFor(const SpriteInfo& info) const;
    // Bytes of the pictures' packed pixels and of the textures made of them now.
    std::size_t pieceBytes() const;
    std::size_t textureBytes() const;
    int count() const { return static_cast<int>(textures_.size()); }
    // Drops the textures of scales beyond the few kept, unless this frame used them, and the
    // textures of pictures not drawn lately (see PieceStore).
    void endFrame();
    // Bytes of textures kept at each scale beyond those of the last frame.
    void setTextureBudget(std::size_t bytes) { budget_ = bytes; }

    // Scales are kept in steps of 1/64.
    static int ScaleKey(double scale);
    static double KeyScale(int scaleKey) { return scaleKey / 64.0; }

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

    // Null when the sprite is unknown; the frame folded into its range.
    const SpriteInfo* keyFor(SpriteId sprite, int frame, double scale, bool antialias,
                             Key* key) const;
    PaintedFrame paintNow(const SpriteInfo& info, const Key& key);
    void takeAhead(const SpriteInfo& info, const Key& key, FramePainting& painting);
    // The painting takes the picture painted ahead, unless it finds the frame on disk itself
    // (then false, and the picture is left).
    static bool TakeAhead(PictureAhead& ahead, FramePainting& painting);
    Texture upload(int scaleKey, PaintedFrame painted);
    std::shared_ptr<const std::vector<Piece>> place(int scaleKey, PaintedFrame& painted);
    PieceStore& pieceStore(int scaleKey);
    void noteScale(int scaleKey);

    SDL_Renderer* renderer_;
    const AssetRegistry& assets_;
    TextureIds& ids_;
    TextureFormats formats_;
    std::unordered_map<Key, Texture, KeyHash> textures_;
    bool cuts_ = false;  // pictures are cut for this renderer's formats
    bool drawOncePainted_ = false;
    std::unordered_set<Key, KeyHash> waitedFor_;  // drawn, and waiting for their painting
    PiecePlan plan_;
    PiecePlan sharedPlan_;
    std::map<int, std::unique_ptr<PieceStore>> pieceStores_;  // by scale
    std::deque<int> recentScales_;                            // most recent first
    std::deque<int> usedThisFrame_;
    std::unique_ptr<SpriteDiskCache> disk_;  // used by the workers: outlives them
    std::vector<std::shared_ptr<PictureAhead>> offered_;
    std::unordered_set<Key, KeyHash> ahead_;  // asked of the workers, from pictures painted ahead
    std::size_t budget_ = SIZE_MAX;
    std::unique_ptr<PaintWorkers> workers_;  // last: its threads stop first
};

// The smallest rectangle that holds every pixel that is not fully clear (empty if none is).
SDL_Rect OpaquePart(const Image& img);
// Whether every pixel of a part of a picture is fully opaque.
bool FullyOpaque(const Image& img, const SDL_Rect& part);
// A texture of one part of a picture in a pixel format, smoothly scaled when drawn; blended
// unless it is opaque.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& img, const SDL_Rect& part,
                         Uint32 format, bool opaque);
// A part of a picture in a 32-bit pixel format, packed; empty if it cannot be converted.
PixelRuns ConvertedPixels(const Image& img, const SDL_Rect& part, Uint32 format);
// A texture from w x h packed pixels already in the format, unpacked a band of rows at a time.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const PixelRuns& pixels, int w, int h,
                         Uint32 format, bool opaque);

}  // namespace tessera
