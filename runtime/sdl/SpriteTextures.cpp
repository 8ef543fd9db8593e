/*
 * Turns a sprite's frame at a given scale into SDL textures and keeps them by sprite, frame, scale
 * and anti-aliasing. FramePainting makes the pixels, in bands or from the disk cache, and its
 * finish() reduces them to a PaintedFrame; no texture is made there, so a worker can do it, and
 * upload() makes the textures afterwards. get() serves drawing: a kept texture, else a worker's
 * frame, else one painted on the spot. request(), offer() and adoptPainted() prepare frames ahead
 * of it. endFrame() belongs after a frame's draws, since it drops old scales by what those draws
 * noted.
 */
#include "runtime/sdl/SpriteTextures.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/Image.hpp"
#include "runtime/sdl/PaintWorkers.hpp"
#include "runtime/sdl/PictureAhead.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"

namespace tessera {

namespace {

// More scales than this stay while they are all being drawn; see endFrame().
constexpr std::size_t kScalesKept = 3;
// Each side is clamped on its own, so a sprite scaled beyond this loses its proportions rather
// than failing.
constexpr int kMaxTextureSide = 8192;
// Pictures are cut when the sprite and its painted part are at least this large: smaller ones
// cost little either way, and stay whole so that they can be tinted once.
constexpr int kCutSpriteArea = 64 * 64;
constexpr int kCutPartArea = 128 * 128;
constexpr int kTile = 16;
// Animations of this many frames share the tiles their frames have in common.
constexpr int kSharedFrames = 8;

}  // namespace

// Counts pixel data only, not the structs around it. A nine-slice frame counts twice over, for its
// pixels and for the packed picture kept beside them.
std::size_t PaintedFrame::bytes() const {
    std::size_t sum = pixels.bytes();
    if (image != nullptr) {
        sum += image->rgba.size();
    }
    if (picture != nullptr) {
        sum += picture->runs.bytes();
    }
    for (const PicturePiece& p : pieces) {
        sum += p.pixels.bytes();
    }
    return sum;
}

// The whole path in one call, on the calling thread. No keepLater() is given, so a cache file is
// written before this returns.
PaintedFrame PaintedFrame::Paint(const SpriteInfo& info, int frame, double scale, bool antialias,
                                 const TextureFormats& formats, const PiecePlan* plan,
                                 SpriteDiskCache* cache, const std::string& artVersion) {
    FramePainting painting(info, frame, scale, antialias, formats,
                           plan != nullptr ? std::optional<PiecePlan>(*plan) : std::nullopt);
    painting.keepIn(cache, artVersion);
    return painting.finish();
}

// Only works out the size; the picture is allocated by the first paintRows(). Sides are rounded
// and at least 1: 10 pixels at scale 0.04 give 0.4, rounded to 0, raised to 1. The size is read
// from info_ because the parameter has been moved from, so info_ must stay declared before width_
// and height_ in the class.
FramePainting::FramePainting(SpriteInfo info, int frame, double scale, bool antialias,
                             const TextureFormats& formats, std::optional<PiecePlan> plan)
    : info_(std::move(info)),
      frame_(frame),
      scale_(scale),
      antialias_(antialias),
      formats_(formats),
      plan_(std::move(plan)),
      width_(std::clamp(static_cast<int>(std::lround(info_.width * scale)), 1, kMaxTextureSide)),
      height_(std::clamp(static_cast<int>(std::lround(info_.height * scale)), 1, kMaxTextureSide)) {
}

// To be called before any painting, since the cache is tried only while there is no picture yet.
// The cache is not owned and must outlive this painting. An empty art version turns caching off;
// it is tested before the string is moved away.
void FramePainting::keepIn(SpriteDiskCache* cache, std::string artVersion) {
    cache_ = artVersion.empty() ? nullptr : cache;
    artVersion_ = std::move(artVersion);
}

// The scale goes in as 64ths, so near scales share a file: 1.0 and 1.005 both give 64. The width
// and height passed to load() tell apart those that round to different sizes.
SpriteDiskCache::Key FramePainting::keptKey() const {
    return SpriteDiskCache::Key{artVersion_, info_.name, frame_, SpriteTextures::ScaleKey(scale_),
                                antialias_};
}

// The whole picture from the disk cache, when it is there: the painting is done.
bool FramePainting::takeKept() {
    // A picture that exists is already begun or taken over, and must not be replaced halfway.
    if (image_ != nullptr) {
        return false;
    }
    std::optional<Image> kept =
        cache_ != nullptr ? cache_->load(keptKey(), width_, height_) : std::nullopt;
    if (!kept) {
        return false;
    }
    image_ = std::make_shared<Image>(std::move(*kept));
    // Makes done() true, so no row is painted over the loaded picture.
    nextRow_ = height_;
    // Keeps finish() from writing the same file back.
    fromCache_ = true;
    return true;
}

// A picture whose size was changed counts as done too, or the loops would go on painting into it.
bool FramePainting::done() const {
    return resized_ || nextRow_ >= height_;
}

// Paints from nextRow_ up to, but not including, last. The first call tries the disk cache, and a
// hit finishes the whole picture whatever last was.
void FramePainting::paintRows(int last) {
    int w = width_;
    int h = height_;
    if (image_ == nullptr) {
        if (takeKept()) {
            return;
        }
        image_ = std::make_shared<Image>(w, h);  // made when painting starts, not when asked for
    }
    // Without a painter the rows still count as painted, so the loops that wait for done() end.
    if (info_.paint) {
        info_.paint(*image_, PaintRequest{frame_, scale_, antialias_, ImageRows{nextRow_, last}});
    }
    nextRow_ = last;
    // The painter gets the Image itself and could replace its buffer, so the size is checked again
    // after the band, at 4 bytes a pixel.
    if (image_->width != w || image_->height != h ||
        image_->rgba.size() != static_cast<std::size_t>(w) * h * 4) {
        resized_ = true;
    }
}

// Paints until the time is up or the picture is done, and tells whether it is done. Progress lives
// in the members, so a later call goes on at nextRow_.
bool FramePainting::paintFor(double seconds) {
    // Without a finite limit the pace need not be measured: all the rows left go to the painter in
    // one call.
    if (!std::isfinite(seconds)) {
        if (!done()) {
            paintRows(height_);
        }
        return true;
    }
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point t) {
        return std::chrono::duration<double>(Clock::now() - t).count();
    };
    auto start = Clock::now();
    // The time is checked after a band, not before, so even a call with no time left paints one
    // band and the picture gets finished in the end.
    while (!done()) {
        // As many rows as fit in the time left at the pace of the rows painted so far, and at
        // most twice the band before: a picture's clear top rows say little of the rest.
        double left = seconds - since(start);
        int rows = kFewestBandRows;
        if (paintedRows_ > 0 && left > 0) {
            // For example, 16 rows in 2 ms make 0.125 ms a row; with 10 ms left 80 rows would fit,
            // but after a band of 16 at most 32 are taken. The 1e-9 guards the division when the
            // clock saw no time pass.
            double perRow = paintingSeconds_ / paintedRows_;
            double most = std::min(kMostBandRows, 2 * lastBandRows_);
            rows = static_cast<int>(std::clamp(left / std::max(perRow, 1e-9),
                                               static_cast<double>(kFewestBandRows), most));
        }
        int first = nextRow_;
        auto bandStart = Clock::now();
        paintRows(std::min(first + rows, height_));
        paintingSeconds_ += since(bandStart);
        paintedRows_ += nextRow_ - first;
        // The rows aimed for, not those painted: a band cut off at the picture's bottom does not
        // lower it.
        lastBandRows_ = rows;
        if (since(start) >= seconds) {
            break;
        }
    }
    return done();
}

void FramePainting::paintAllTogether(const Together& together) {
    if (done()) {
        return;
    }
    // One band is painted alone first: it allocates the picture, tries the cache and shows whether
    // the painter changes the size, none of which may happen while bands run side by side.
    paintRows(std::min(nextRow_ + kFewestBandRows, height_));
    // The last band finishes the picture (a painter may go over all of it then): painted
    // last, alone.
    int first = nextRow_;
    // Say first is 16, height_ 400 and a band 64 rows: 384 / 64 gives 6 bands ending at 400, the
    // very bottom, so one is given back and rows 336 to 400 are left for the end.
    int bands = (height_ - first) / kSideBySideBandRows;
    int last = first + bands * kSideBySideBandRows;
    if (last >= height_) {
        --bands;
        last -= kSideBySideBandRows;
    }
    // After a cache hit first equals height_, so bands has become -1 here and nothing is handed
    // out.
    if (!done() && info_.paint && bands > 0) {
        Image& image = *image_;
        // The bands write separate rows of one picture, so they need no lock, but the painter must
        // bear being called from several threads. The job refers to locals of this call, so
        // together must not return before every band has ended.
        together(bands, [&](int band) {
            int top = first + band * kSideBySideBandRows;
            info_.paint(image, PaintRequest{frame_, scale_, antialias_,
                                            ImageRows{top, top + kSideBySideBandRows}});
        });
        nextRow_ = last;
    }
    if (!done()) {
        // Some rows are always left after the side-by-side bands, so this call also makes the size
        // check that they skipped.
        paintRows(height_);
    }
}

// Gives the bare picture without writing it to the cache, or null when the painter changed its
// size. The picture is moved out, so this is called once, and not along with finish().
std::shared_ptr<Image> FramePainting::takePicture() {
    paintFor(std::numeric_limits<double>::infinity());
    return resized_ ? nullptr : std::move(image_);
}

// Takes a picture painted elsewhere in place of painting. It is refused once painting has begun or
// when its size differs, and the frame is then painted as usual. kept tells finish() that the disk
// has it already.
bool FramePainting::takePainted(std::shared_ptr<Image> picture, bool kept) {
    if (image_ != nullptr || picture == nullptr || picture->width != width_ ||
        picture->height != height_ ||
        picture->rgba.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        return false;
    }
    image_ = std::move(picture);
    nextRow_ = height_;
    fromCache_ = kept;
    return true;
}

// Paints what is left, then reduces the picture to what upload() needs. It moves the picture out,
// so it is called once.
PaintedFrame FramePainting::finish() {
    paintFor(std::numeric_limits<double>::infinity());
    PaintedFrame out;
    if (resized_) {
        return out;  // a painter that changed the picture's size paints nothing
    }
    int w = width_;
    int h = height_;
    std::shared_ptr<Image> img = std::move(image_);
    if (cache_ != nullptr && !fromCache_ && later_) {
        // The key is made now and the picture is shared with the job, so the write needs nothing
        // from this painting, which may be gone by then.
        later_([cache = cache_, key = keptKey(), img] { cache->store(key, *img); });
    } else if (cache_ != nullptr && !fromCache_) {
        cache_->store(keptKey(), *img);
    }
    out.width = w;
    out.height = h;
    // The scale the rounded width really gives, not the one asked for: 33 pixels at 0.5 make 16.5,
    // so 17 wide, and a scale of about 0.515.
    out.scale = static_cast<double>(w) / info_.width;
    // Other sprites are cropped to their visible part; a nine-slice one keeps its clear edges.
    out.part = info_.nineSlice > 0 ? SDL_Rect{0, 0, w, h} : OpaquePart(*img);
    // The width test matters: FullyOpaque() is true of an empty part.
    out.opaque = out.part.w > 0 && FullyOpaque(*img, out.part);
    if (info_.nineSlice > 0) {
        out.picture = std::make_shared<const PackedImage>(*img);
    }
    if (plan_ && !out.opaque && out.part.w * out.part.h >= kCutPartArea) {
        out.cut = true;
        out.pieces = CutPicture(*img, out.part, *plan_);
    } else if (out.part.w > 0) {
        out.format = out.opaque ? formats_.opaque : formats_.alpha;
        // When the pixels cannot be packed the picture itself goes along, and upload() converts
        // it.
        if (!PackPart(*img, out.part, out.format, &out.pixels)) {
            out.image = std::move(img);
        }
    }
    return out;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const AssetRegistry& assets, TextureIds& ids,
                               TextureFormats formats)
    : renderer_(renderer), assets_(assets), ids_(ids), formats_(formats) {
    SDL_RendererInfo info;
    // Pictures are cut for the software renderer only. The info call has to come before the flags
    // are read, as info is not filled until it succeeds.
    cuts_ = CanCut(formats.alpha, formats.opaque) && SDL_GetRendererInfo(renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    plan_.tile = kTile;
    plan_.alpha = formats.alpha;
    plan_.opaque = formats.opaque;
    // Copied after the fields above are set, so the two plans differ in sharing alone.
    sharedPlan_ = plan_;
    sharedPlan_.share = true;
}

// Null means the picture stays whole. The pointer leads into this object, so paintings take a copy
// of the plan.
const PiecePlan* SpriteTextures::planFor(const SpriteInfo& info) const {
    if (!cuts_ || info.nineSlice > 0 || info.width * info.height < kCutSpriteArea) {
        return nullptr;
    }
    return info.frameCount >= kSharedFrames ? &sharedPlan_ : &plan_;
}

// Made on first use. Each scale has a store of its own, so that endFrame() can drop a scale in one
// go.
PieceStore& SpriteTextures::pieceStore(int scaleKey) {
    std::unique_ptr<PieceStore>& store = pieceStores_[scaleKey];
    if (store == nullptr) {
        store = std::make_unique<PieceStore>(renderer_, ids_, formats_);
    }
    return *store;
}

std::size_t SpriteTextures::pieceBytes() const {
    std::size_t sum = 0;
    for (const auto& [key, store] : pieceStores_) {
        sum += store->bytes();
    }
    return sum;
}

std::size_t SpriteTextures::textureBytes() const {
    std::size_t sum = 0;
    for (const auto& [key, store] : pieceStores_) {
        sum += store->textureBytes();
    }
    return sum;
}

// Defined here, where PaintWorkers and SpriteDiskCache are complete types, as deleting them
// through unique_ptr requires.
SpriteTextures::~SpriteTextures() = default;

// Mixes in every field of the key; the last step shifts the sum up and puts anti-aliasing in the
// low bit.
std::size_t SpriteTextures::KeyHash::operator()(const Key& k) const {
    std::size_t h = static_cast<std::size_t>(k.sprite);
    h = h * 1000003u ^ static_cast<std::size_t>(k.frame);
    h = h * 1000003u ^ static_cast<std::size_t>(k.scaleKey);
    return h * 2u + (k.antialias ? 1u : 0u);
}

// The scale in 64ths: 1.5 gives 96. Tiny scales give 1, so that no key stands for a scale of zero.
int SpriteTextures::ScaleKey(double scale) {
    return std::max(1, static_cast<int>(std::lround(scale * 64)));
}

// Moves the scale to the front of both lists, which hold each scale once. usedThisFrame_ is seen
// to first: it is emptied each frame, while recentScales_ may still have the scale in front and
// return early.
void SpriteTextures::noteScale(int scaleKey) {
    if (usedThisFrame_.empty() || usedThisFrame_.front() != scaleKey) {
        std::erase(usedThisFrame_, scaleKey);
        usedThisFrame_.push_front(scaleKey);
    }
    if (!recentScales_.empty() && recentScales_.front() == scaleKey) {
        return;
    }
    std::erase(recentScales_, scaleKey);
    recentScales_.push_front(scaleKey);
}

void SpriteTextures::endFrame() {
    std::erase_if(offered_, [](const auto& ahead) { return ahead->finished(); });
    // With the scales 96, 64, 128 and 32, newest first, 32 goes unless it was drawn this frame.
    // Drawing moves a scale to the front, so if the last one was drawn, all were, and looking
    // further would find nothing to drop.
    while (recentScales_.size() > kScalesKept) {
        int dropped = recentScales_.back();
        if (std::find(usedThisFrame_.begin(), usedThisFrame_.end(), dropped) !=
            usedThisFrame_.end()) {
            break;  // still on screen: dropped once it is not
        }
        recentScales_.pop_back();
        // The textures' slots came from this scale's store, so both go together.
        std::erase_if(textures_,
                      [dropped](const auto& entry) { return entry.first.scaleKey == dropped; });
        pieceStores_.erase(dropped);
    }
    // Only now, as the loop above reads it.
    usedThisFrame_.clear();
    for (auto& [key, store] : pieceStores_) {
        store->setTextureBudget(budget_);
        store->endFrame();
    }
}

// Brings equal requests to one key; null for an unknown sprite or one without a size.
const SpriteInfo* SpriteTextures::keyFor(SpriteId sprite, int frame, double scale, bool antialias,
                                         Key* key) const {
    const SpriteInfo* info = assets_.sprite(sprite);
    if (info == nullptr || info->width <= 0 || info->height <= 0) {
        return nullptr;
    }
    int frames = std::max(1, info->frameCount);
    // Wraps both ways: of 8 frames, 10 becomes 2 and -1 becomes 7. The second step is needed
    // because % keeps the sign in C++.
    frame = ((frame % frames) + frames) % frames;
    // Only vector sprites differ by anti-aliasing; for others both requests share one texture.
    bool aa = info->vector ? antialias : true;
    *key = Key{sprite, frame, ScaleKey(scale), aa};
    return info;
}

// An empty texture may mean that the frame is still being painted: the caller draws nothing for it
// now and asks again next frame.
SpriteTextures::Texture SpriteTextures::get(SpriteId sprite, int frame, double scale,
                                            bool antialias) {
    Key key{};
    const SpriteInfo* info = keyFor(sprite, frame, scale, antialias, &key);
    if (info == nullptr) {
        return {};
    }
    noteScale(key.scaleKey);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        return it->second;
    }
    std::optional<PaintedFrame> claimed;
    if (workers_ != nullptr) {
        if (waitedFor_.count(key) > 0) {
            return {};  // still being painted, a little a frame
        }
        PaintWorkers::Key asked{key.sprite, key.frame, key.scaleKey, key.antialias};
        // A frame finished from a picture painted ahead is claimed, never painted again.
        bool withdrawn = ahead_.erase(key) == 0 && workers_->withdraw(asked);
        if (!withdrawn) {
            claimed = workers_->claim(asked);
        }
        if (!claimed && !withdrawn && drawOncePainted_) {
            request(sprite, frame, scale, antialias);
            // Cleared by adoptPainted(), which therefore has to be called for the frame ever to
            // show.
            waitedFor_.insert(key);
            return {};
        }
    }
    Texture tex = upload(key.scaleKey, claimed ? std::move(*claimed) : paintNow(*info, key));
    // An empty result is kept too, so a painter that fails is not run again at every draw.
    textures_.emplace(key, tex);
    return tex;
}

// A picture painted ahead for this frame is taken: at once when it was read from the disk
// cache; else after the cache is tried here (so that a damaged file is noted as it would be),
// waiting for its painting if need be.
void SpriteTextures::takeAhead(const SpriteInfo& info, const Key& key, FramePainting& painting) {
    auto it = std::find_if(offered_.begin(), offered_.end(), [&](const auto& ahead) {
        return ahead->paints(info.name, key.frame, key.scaleKey, key.antialias);
    });
    if (it != offered_.end() && TakeAhead(**it, painting)) {
        // Dropped once used. One passed over because the disk had the frame stays until endFrame()
        // finds it finished.
        offered_.erase(it);
    }
}

bool SpriteTextures::TakeAhead(PictureAhead& ahead, FramePainting& painting) {
    // finished() is asked before kept(), and a picture already read from disk saves reading the
    // file again. False means that the disk cache filled the painting and the picture ahead was
    // not touched.
    if ((ahead.finished() && ahead.kept()) || !painting.takeKept()) {
        std::shared_ptr<Image> picture = ahead.take();
        painting.takePainted(std::move(picture), ahead.kept());
        // True even if the picture was refused: it is used up, and finish() paints the frame
        // instead.
        return true;
    }
    return false;
}

// A frame needed at once that no worker has started: painted here, and with workers in bands
// side by side with them, so that a large picture holds up the frame a fraction as long.
PaintedFrame SpriteTextures::paintNow(const SpriteInfo& info, const Key& key) {
    const PiecePlan* plan = planFor(info);
    FramePainting painting(info, key.frame, KeyScale(key.scaleKey), key.antialias, formats_,
                           plan != nullptr ? std::optional<PiecePlan>(*plan) : std::nullopt);
    // Before takeAhead(), which tries the cache through this painting.
    painting.keepIn(disk_.get(), assets_.artVersion());
    takeAhead(info, key, painting);
    if (workers_ != nullptr && workers_->threads() > 0) {
        // Writing the cache file is no part of the frame that waits for the picture.
        painting.keepLater([this](std::function<void()> job) { workers_->later(std::move(job)); });
        // Does nothing when the picture was taken ready-made. Without workers this is skipped and
        // finish() paints all of it.
        painting.paintAllTogether([this](int bands, const std::function<void(int)>& band) {
            workers_->together(bands, band);
        });
    }
    return painting.finish();
}

// The first call settles the number of threads; later ones change nothing.
void SpriteTextures::paintInBackground(int threads) {
    if (workers_ == nullptr) {
        workers_ = std::make_unique<PaintWorkers>(threads);
    }
}

void SpriteTextures::offer(std::shared_ptr<PictureAhead> picture, bool confirmed) {
    if (picture == nullptr) {
        return;
    }
    SpriteId sprite = assets_.findSprite(picture->info().name);
    Key key{};
    const SpriteInfo* info = sprite == kNoSprite
                                 ? nullptr
                                 : keyFor(sprite, picture->frame(), KeyScale(picture->scaleKey()),
                                          picture->antialias(), &key);
    // The key must come out as the picture was painted. If anti-aliasing was normalised, say, the
    // frame would be filed under a key the picture does not fit. Such pictures, and those not
    // confirmed, wait in offered_ for paintNow().
    if (!confirmed || workers_ == nullptr || workers_->threads() == 0 || info == nullptr ||
        key.scaleKey != picture->scaleKey() || key.antialias != picture->antialias()) {
        offered_.push_back(std::move(picture));
        return;
    }
    // A worker finishes the frame (what the texture is made of) from the picture as soon as it
    // is painted, while the game makes its first screen.
    const PiecePlan* plan = planFor(*info);
    auto painting = std::make_shared<FramePainting>(
        *info, key.frame, KeyScale(key.scaleKey), key.antialias, formats_,
        plan != nullptr ? std::optional<PiecePlan>(*plan) : std::nullopt);
    painting->keepIn(disk_.get(), assets_.artVersion());
    painting->keepLater([this](std::function<void()> job) { workers_->later(std::move(job)); });
    // Room for the painted size, never below it: 10.5 rounds to 11, and 10.5 + 1 cut to a whole
    // number is 11 too.
    std::size_t bytes = static_cast<std::size_t>(info->width * KeyScale(key.scaleKey) + 1) *
                        static_cast<std::size_t>(info->height * KeyScale(key.scaleKey) + 1) * 4;
    // Marks the job as one for get() to claim, not to withdraw.
    ahead_.insert(key);
    workers_->request(
        PaintWorkers::Key{key.sprite, key.frame, key.scaleKey, key.antialias},
        [painting, picture](double) -> std::optional<PaintedFrame> {
            // The time given to the job is ignored: the frame is finished in one go.
            TakeAhead(*picture, *painting);
            return painting->finish();
        },
        bytes);
}

void SpriteTextures::keepOnDisk(std::unique_ptr<SpriteDiskCache> cache) {
    if (disk_ == nullptr) {
        disk_ = std::move(cache);  // set once: the workers' jobs hold the first
    }
}

std::vector<std::string> SpriteTextures::takeCacheNotes() {
    return disk_ != nullptr ? disk_->takeNotes() : std::vector<std::string>{};
}

// Prepares a texture without returning it; with no workers that means painting it right here.
void SpriteTextures::request(SpriteId sprite, int frame, double scale, bool antialias) {
    Key key{};
    const SpriteInfo* info = keyFor(sprite, frame, scale, antialias, &key);
    if (info == nullptr || textures_.count(key) > 0) {
        return;
    }
    if (workers_ == nullptr) {
        get(sprite, frame, scale, antialias);
        return;
    }
    // The job holds copies of all it reads: the sprite's description, the texture formats and
    // how to cut it.
    const PiecePlan* plan = planFor(*info);
    double painted = KeyScale(key.scaleKey);
    std::size_t bytes = static_cast<std::size_t>(std::lround(info->width * painted)) *
                        static_cast<std::size_t>(std::lround(info->height * painted)) * 4;
    auto painting = std::make_shared<FramePainting>(
        *info, key.frame, painted, key.antialias, formats_,
        plan != nullptr ? std::optional<PiecePlan>(*plan) : std::nullopt);
    // No keepLater() here: the job itself writes the cache file when it finishes.
    painting->keepIn(disk_.get(), assets_.artVersion());
    workers_->request(
        PaintWorkers::Key{key.sprite, key.frame, key.scaleKey, key.antialias},
        [painting](double seconds) -> std::optional<PaintedFrame> {
            // No value means not done yet. The job holds the painting, so its next turn goes on
            // from the rows already there.
            if (!painting->paintFor(seconds)) {
                return std::nullopt;
            }
            return painting->finish();
        },
        bytes);
}

// Makes textures of finished frames until the time runs out or none is handed over. Time is
// checked between frames, so the last upload may run past it.
void SpriteTextures::adoptPainted(double seconds) {
    if (workers_ == nullptr) {
        return;
    }
    auto start = std::chrono::steady_clock::now();
    PaintWorkers::Key done;
    PaintedFrame painted;
    for (;;) {
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        double left = seconds - spent.count();
        if (left <= 0 || !workers_->takeFinished(&done, &painted, left)) {
            return;
        }
        auto [sprite, frame, scaleKey, antialias] = done;
        Key key{sprite, frame, scaleKey, antialias};
        const SpriteInfo* info = assets_.sprite(sprite);
        // Cleared even if the frame is dropped below, or get() would return nothing for this key
        // from then on.
        waitedFor_.erase(key);
        // A frame of a scale no longer drawn (the window was resized meanwhile) is dropped.
        bool drawn = recentScales_.empty() || std::find(recentScales_.begin(), recentScales_.end(),
                                                        scaleKey) != recentScales_.end();
        if (info != nullptr && drawn && textures_.count(key) == 0) {
            textures_.emplace(key, upload(scaleKey, std::move(painted)));
        }
    }
}

std::size_t SpriteTextures::waiting() const {
    return workers_ != nullptr ? workers_->outstanding() : 0;
}

// Makes the textures of a cut picture's pieces. Null when one cannot be made: the picture is
// then made one texture.
std::shared_ptr<const std::vector<SpriteTextures::Piece>> SpriteTextures::place(
    int scaleKey, PaintedFrame& painted) {
    auto pieces = std::make_shared<std::vector<Piece>>();
    PieceStore& store = pieceStore(scaleKey);
    pieces->reserve(painted.pieces.size());
    for (PicturePiece& p : painted.pieces) {
        Piece piece;
        piece.kind = p.kind;
        piece.alpha = p.alpha;
        piece.r = p.r;
        piece.g = p.g;
        piece.b = p.b;
        // Pieces are placed from the corner of the visible part, not of the picture: with the part
        // at x 40, a piece at x 56 lands at 16.
        piece.at = SDL_Rect{p.at.x - painted.part.x, p.at.y - painted.part.y, p.at.w, p.at.h};
        // A fill is drawn from its colour and takes no texture. Of the others only Mixed has clear
        // pixels, so the rest are stored as opaque; the hash goes along only for tiles that may be
        // shared.
        if (p.kind != PicturePiece::Kind::Fill) {
            piece.slot = store.store(p.kind != PicturePiece::Kind::Mixed, p.at.w, p.at.h,
                                     std::move(p.pixels), p.shared ? p.hash : nullptr);
            if (!piece.slot.stored()) {
                return nullptr;
            }
        }
        pieces->push_back(piece);
    }
    return pieces;
}

SpriteTextures::Texture SpriteTextures::upload(int scaleKey, PaintedFrame painted) {
    Texture tex;
    if (!painted.painted()) {
        return tex;
    }
    tex.width = painted.width;
    tex.height = painted.height;
    tex.scale = painted.scale;
    tex.part = painted.part;
    tex.opaque = painted.opaque;
    // A wholly clear frame keeps its size and scale but gets no texture.
    if (tex.part.w <= 0 || tex.part.h <= 0) {
        return tex;
    }
    if (painted.cut) {
        tex.pieces = place(scaleKey, painted);
        if (tex.pieces != nullptr) {
            return tex;
        }
    }
    if (painted.pixels.empty() && painted.image != nullptr) {
        painted.pixels = ConvertedPixels(*painted.image, tex.part,
                                         tex.opaque ? formats_.opaque : formats_.alpha);
    }
    tex.slot = pieceStore(scaleKey).store(tex.opaque, tex.part.w, tex.part.h,
                                          std::move(painted.pixels), nullptr);
    tex.picture = std::move(painted.picture);
    return tex;
}

// Despite the name, any pixel that is not wholly clear counts. The bounds start inside out, so a
// clear picture leaves right below left and gives an empty rectangle. Visible columns 3 to 5 give
// left 3 and width 3.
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

bool FullyOpaque(const Image& img, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const std::uint8_t* row = img.pixel(part.x, y);
        for (int x = 0; x < part.w; ++x) {
            if (row[x * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

// Packs directly if it can, else lets SDL convert first. Source rows are a whole picture wide, the
// result's only as wide as the part. Empty when SDL fails.
PixelRuns ConvertedPixels(const Image& img, const SDL_Rect& part, Uint32 format) {
    PixelRuns packed;
    if (PackPart(img, part, format, &packed)) {
        return packed;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(part.w) * part.h, 0);
    if (SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, img.pixel(part.x, part.y),
                          img.width * 4, format, pixels.data(), part.w * 4) != 0) {
        return {};
    }
    return PixelRuns(pixels);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const PixelRuns& pixels, int w, int h,
                         Uint32 format, bool opaque) {
    constexpr int kBandPixels = 15 * 1024;  // a buffer below what is mapped on its own
    // The reader below trusts this count to fill w by h pixels.
    if (pixels.count() != static_cast<std::size_t>(w) * h) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) {
        return nullptr;
    }
    // At 256 wide a band is 60 rows; wider than 15360 the division gives 0, and one row is taken.
    int rows = std::max(1, kBandPixels / w);
    std::vector<Uint32> band(static_cast<std::size_t>(w) * std::min(rows, h));
    PixelRuns::Reader reader(pixels);
    for (int y = 0; y < h; y += rows) {
        SDL_Rect at{0, y, w, std::min(rows, h - y)};
        // The reader goes on from where it stopped, so the bands have to run from top to bottom
        // without gaps.
        reader.read(band.data(), static_cast<std::size_t>(w) * at.h);
        if (SDL_UpdateTexture(texture, &at, band.data(), w * 4) != 0) {
            // The caller gets only null and could not free it.
            SDL_DestroyTexture(texture);
            return nullptr;
        }
    }
    // Opaque pixels are copied without blending, which gives the same picture for less work.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The same from a plain picture, converting the part in one buffer. The caller owns the texture;
// null on failure.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& img, const SDL_Rect& part,
                         Uint32 format, bool opaque) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (texture == nullptr) {
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(part.w) * part.h * 4);
    if (SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, img.pixel(part.x, part.y),
                          img.width * 4, format, pixels.data(), part.w * 4) != 0 ||
        SDL_UpdateTexture(texture, nullptr, pixels.data(), part.w * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace tessera
