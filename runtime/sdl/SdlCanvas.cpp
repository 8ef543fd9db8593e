#include "runtime/sdl/SdlCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/Assets.hpp"
#include "runtime/Journal.hpp"
#include "runtime/sdl/Coverage.hpp"
#include "runtime/sdl/MallocTuning.hpp"
#include "runtime/sdl/NineSlice.hpp"
#include "runtime/sdl/SurfaceFill.hpp"

namespace tessera {

namespace {

// The clamp comes before the cast, which would otherwise wrap: 300 gives 255 here and not 44.
Uint8 Channel(int v) {
    return static_cast<Uint8>(std::clamp(v, 0, 255));
}

Uint8 AlphaByte(double alpha) {
    // Written as a negated comparison so that NaN gives 0 as well. An alpha of 0.5 gives 128, and
    // anything above 1 gives 255.
    if (!(alpha > 0)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * 255));
}

// Output coordinates are clamped to this before they are rounded: far outside any output, and
// safe to round to an int.
constexpr double kFar = 1e7;

// The whole output pixels of a rectangle of output coordinates. The size is rounded on its own,
// so a picture drawn at its own size stays exactly that size wherever it lies.
SDL_Rect Span(double x0, double y0, double x1, double y1) {
    double left = std::clamp(std::min(x0, x1), -kFar, kFar);
    double top = std::clamp(std::min(y0, y1), -kFar, kFar);
    double width = std::clamp(std::abs(x1 - x0), 0.0, kFar);
    double height = std::clamp(std::abs(y1 - y0), 0.0, kFar);
    return SDL_Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                    static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

// NaN passes through std::clamp unchanged and rounds to an unspecified integer, so commands are
// dropped on this test before their coordinates are rounded.
bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// An output distance without the noise of the arithmetic that led to it: an offset of 22.5
// computed as 22.499999999 would round a pixel apart from one computed as 22.500000001.
double Settled(double v) {
    constexpr double kSteps = 512;  // per output pixel
    return std::round(v * kSteps) / kSteps;
}

// Where the view coordinates of one command lie in the output. An anchored command lies at its
// anchor's output pixel, rounded, plus its own offsets from the anchor, scaled: the sum is
// rounded as every place is, and since the pixel is whole and the offsets free of noise, the
// parts of one entity keep their pixel layout wherever it lies, and entities a whole number of
// output pixels apart are rounded alike. At a whole scale (1 on a 480 x 854 window) a whole view
// pixel is a whole output pixel already: there anchors are not used and every place is rounded
// as it always was, entities at fractions of a pixel included. A command drawn by no entity
// rounds its own place.
class Placement {
  public:
    Placement(const ViewMapping& m, const DrawCommand& c) : mapping_(m) {
        anchored_ = c.anchored && std::isfinite(c.anchorX) && std::isfinite(c.anchorY) &&
                    !(Whole(m.scaleX()) && Whole(m.scaleY()));
        if (anchored_) {
            anchorX_ = c.anchorX;
            anchorY_ = c.anchorY;
            // Halves round up, as lround rounds a place on the output.
            originX_ = std::floor(std::clamp(m.toOutputX(anchorX_), -kFar, kFar) + 0.5);
            originY_ = std::floor(std::clamp(m.toOutputY(anchorY_), -kFar, kFar) + 0.5);
        }
    }

    double x(double viewX) const {
        return anchored_ ? originX_ + Settled((viewX - anchorX_) * mapping_.scaleX())
                         : mapping_.toOutputX(viewX);
    }
    double y(double viewY) const {
        return anchored_ ? originY_ + Settled((viewY - anchorY_) * mapping_.scaleY())
                         : mapping_.toOutputY(viewY);
    }
    // A distance in output pixels from a place given by x() or y(), exact where those are.
    double offset(double outputPixels) const {
        return anchored_ ? Settled(outputPixels) : outputPixels;
    }

  private:
    static bool Whole(double scale) { return scale == std::floor(scale); }

    const ViewMapping& mapping_;
    bool anchored_ = false;
    double anchorX_ = 0;
    double anchorY_ = 0;
    double originX_ = 0;  // whole output pixels
    double originY_ = 0;
};

// Stands in when a text command names a font that the assets do not have.
const FontInfo kDefaultFont{"default", 16, false};

// The white texture that rectangles are drawn with, tinted; larger rectangles take several.
constexpr int kWhiteSide = 256;

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Either the flag or the name is enough; a renderer that cannot be queried counts as
    // accelerated.
    return SDL_GetRendererInfo(renderer, &info) == 0 &&
           ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0);
}

// The software renderer draws into the output's own format; accelerated renderers take
// textures in the formats they list, the first being their own.
TextureFormats ChooseFormats(SDL_Renderer* renderer, Uint32 outputFormat) {
    if (IsSoftware(renderer)) {
        return TextureFormats::ForOutput(outputFormat);
    }
    SDL_RendererInfo info;
    // Stays in use unless the renderer's first format has an alpha channel, since a format without
    // one could not hold the clear parts of a picture.
    Uint32 native = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0])) {
        native = info.texture_formats[0];
    }
    return TextureFormats{native, native};
}

// Moving pixels is looked into only where drawing again would cover more than a quarter of the
// smallest port (a move is taken only where it would cover more than a quarter of the port that
// moved), so a smaller change needs no search; -1 when there is no port.
long long LeastShiftWorthy(const std::vector<CanvasItem>& items) {
    long long smallest = -1;
    for (const CanvasItem& item : items) {
        long long a = Area(item.clip);
        smallest = smallest < 0 ? a : std::min(smallest, a);
    }
    return smallest < 0 ? -1 : smallest / 4;
}

}  // namespace

// Members are initialised in the order the class declares them, so ids_ and formats_ must stay
// declared above the stores that are given them here.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const AssetRegistry& assets, Log& log,
                     std::vector<std::string> fontFolders, Uint32 outputFormat)
    : renderer_(renderer),
      assets_(assets),
      log_(log),
      formats_(ChooseFormats(renderer, outputFormat)),
      sprites_(renderer, assets, ids_, formats_),
      texts_(renderer, log, ids_, std::move(fontFolders)),
      tints_(renderer, ids_),
      software_(IsSoftware(renderer)),
      composed_(renderer, ids_, formats_) {
    TuneMallocForPictures();
    // issue() fills with SDL_RenderFillRect on the software renderer, so the white texture is not
    // needed there.
    if (software_) {
        return;
    }
    SDL_Surface* white =
        SDL_CreateRGBSurfaceWithFormat(0, kWhiteSide, kWhiteSide, 32, SDL_PIXELFORMAT_RGBA32);
    // If the surface or the texture cannot be made, white_ stays null and issue() falls back to
    // SDL_RenderFillRect.
    if (white != nullptr) {
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
    }
    if (white_ != nullptr) {
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

// The renderer must still exist at this point: destroying a renderer frees its textures too, and
// white_ would then be freed twice.
SdlCanvas::~SdlCanvas() {
    if (white_ != nullptr) {
        SDL_DestroyTexture(white_);
    }
}

double SdlCanvas::PaintScale(Size portSize, Size output) {
    return Letterbox::Fit(portSize, output).scale;
}

const DirtyRegion& SdlCanvas::draw(const DrawList& list, Size output) {
    constexpr double kAdoptSeconds = 0.008;  // keeps a frame well inside its time
    sprites_.adoptPainted(kAdoptSeconds);
    for (const std::string& note : sprites_.takeCacheNotes()) {
        log_.write(note);
    }
    settle(output);
    paintRatio_ =
        Letterbox::Fit(list.portSize, settled_).scale / Letterbox::Fit(list.portSize, output).scale;
    layout(list, output);
    shown_.reset(output);
    markChanges(output);
    WidenForInexactItems(current_, dirty_);
    render(current_, dirty_);
    if (shown_.empty()) {
        // Just what was drawn: where the screen moved pixels, the output's own are old there,
        // and rectangles joined again could send some of them.
        shown_ = dirty_;
    } else {
        for (const SDL_Rect& r : dirty_.rects()) {
            shown_.add(r);
        }
    }
    std::swap(previous_, current_);
    drawn_ = output;
    invalid_ = false;
    // Textures of pictures not drawn in this frame are kept for up to a screen's worth.
    std::size_t budget = 4 * static_cast<std::size_t>(std::max(0, output.width)) *
                         static_cast<std::size_t>(std::max(0, output.height));
    sprites_.setTextureBudget(budget);
    composed_.setTextureBudget(budget);
    endFrame();
    return shown_;
}

void SdlCanvas::markChanges(Size output) {
    dirty_.reset(output);
    if (invalid_ || !(output == drawn_)) {
        dirty_.addAll();
        return;
    }
    if (!keepsPixels_ || !mover_) {
        MarkChanges(previous_, current_, dirty_);
        if (!keepsPixels_ && !dirty_.empty()) {
            dirty_.addAll();
        }
        return;
    }
    // The changes are marked only until they are known to be more than `enough`: a list that
    // moved changes most of its items, and the pixels moved make the rest of the marks useless.
    auto markUpTo = [&](long long enough) {
        dirty_.reset(output);
        return MarkChanges(previous_, current_, dirty_, Marks::Bounds, enough);
    };
    auto markAll = [&] { markUpTo(std::numeric_limits<long long>::max()); };
    long long worthy = LeastShiftWorthy(current_);
    if (worthy < 0 || (markUpTo(worthy) && dirty_.area() <= worthy)) {
        return;  // all marked, and too little to be worth moving pixels for
    }
    std::vector<FrameShift> shifts = FindShifts(previous_, current_);
    if (shifts.empty()) {
        markAll();
        return;
    }
    shifted_.reset(output);
    moved_ = previous_;
    long long movedArea = 0;
    for (const FrameShift& shift : shifts) {
        ShiftFrame(moved_, shift, shifted_, skipsHidden_ ? Marks::Seen : Marks::Bounds);
        movedArea += Area(shift.area);
    }
    MarkChanges(moved_, current_, shifted_, skipsHidden_ ? Marks::Seen : Marks::Bounds);
    // Moving the pixels costs about a quarter of drawing them again.
    long long moving = shifted_.area() + movedArea / 4;
    if (dirty_.area() <= moving && markUpTo(moving) && dirty_.area() <= moving) {
        return;  // drawing again is cheaper
    }
    SDL_RenderFlush(renderer_);
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        if (!mover_(shifts[i])) {
            if (i > 0) {
                dirty_.addAll();  // some pixels moved, not all
            } else {
                markAll();
            }
            return;
        }
    }
    std::swap(dirty_, shifted_);
    if (movesShown_) {
        return;  // the screen moved its pixels: only what is drawn again is sent
    }
    for (const FrameShift& shift : shifts) {
        shown_.add(shift.area);
    }
}

void SdlCanvas::endFrame() {
    texts_.endFrame();
    tints_.endFrame();
    sprites_.endFrame();
    composed_.endFrame();
    // Counted up last, so that during a layout a lastUsed equal to frame_ means that the picture
    // is used in the frame being laid out.
    ++frame_;
}

void SdlCanvas::prepareSprite(SpriteId sprite, int frame, Size portSize, Size output) {
    // Vector anti-aliasing, once switched on, stays on for the rest of the run: the smooth
    // picture is the one that will be drawn. A rough one is painted if it is ever needed.
    sprites_.request(sprite, frame, PaintScale(portSize, output), true);
}

// While the output keeps changing size (a window being resized), sprites keep the pictures of
// the last settled size, scaled; they are painted afresh once the size has held for a moment.
void SdlCanvas::settle(Size output) {
    constexpr int kCalmFrames = 15;
    // The first draw has no earlier size to wait for and settles at once.
    if (calmFrames_ < 0) {
        settled_ = lastOutput_ = output;
        calmFrames_ = kCalmFrames;
    } else if (!(output == lastOutput_)) {
        lastOutput_ = output;
        // Each change of size starts the count again, and settled_ keeps the older size meanwhile.
        calmFrames_ = 0;
    } else if (calmFrames_ < kCalmFrames && ++calmFrames_ == kCalmFrames) {
        // Reached on the 15th draw in a row whose size equals that of the draw before. The count
        // then stays at 15, so this runs once for each new size.
        settled_ = output;
    }
}

// --- layout ---------------------------------------------------------------------------------

void SdlCanvas::layout(const DrawList& list, Size output) {
    current_.clear();
    Letterbox portBox = Letterbox::Fit(list.portSize, output);
    Letterbox guiBox = Letterbox::Fit(list.guiSize, output);
    Rect wholePort{0, 0, static_cast<double>(list.portSize.width),
                   static_cast<double>(list.portSize.height)};
    Rect wholeGui{0, 0, static_cast<double>(list.guiSize.width),
                  static_cast<double>(list.guiSize.height)};
    // The bars, in the screen's background colour, wherever no view draws. Every repaint
    // starts with this opaque fill.
    clip_ = SDL_Rect{0, 0, output.width, output.height};
    hidden_ = false;
    fill(clip_, list.barColor, 255);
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
                fill(clip_, c.color, 255);
                break;
            case DrawCommand::Kind::Sprite:
                sprite(c, list.antialias);
                break;
            case DrawCommand::Kind::Rect:
                if (Finite(c.x, c.y, c.x2, c.y2)) {
                    Placement at(mapping_, c);
                    fill(Span(at.x(c.x), at.y(c.y), at.x(c.x2), at.y(c.y2)), c.color,
                         AlphaByte(c.alpha));
                }
                break;
            case DrawCommand::Kind::Text:
                text(c);
                break;
        }
    }
}

void SdlCanvas::begin(const Rect& area, const Rect& port, const Letterbox& box) {
    mapping_ = ViewMapping{area, port, box};
    mapping_.portInOutput(&clip_.x, &clip_.y, &clip_.w, &clip_.h);
    // fill(), sprite() and text() return early on this, so a view without pixels adds no items.
    hidden_ = clip_.w <= 0 || clip_.h <= 0;
}

CanvasItem SdlCanvas::newItem(CanvasItem::Kind kind, const SDL_Rect& dst, Color c,
                              Uint8 alpha) const {
    CanvasItem item;
    item.kind = kind;
    item.r = Channel(c.r);
    item.g = Channel(c.g);
    item.b = Channel(c.b);
    item.a = alpha;
    item.clip = clip_;
    item.dst = dst;
    return item;
}

void SdlCanvas::fill(const SDL_Rect& dst, Color c, Uint8 alpha) {
    if (hidden_ || alpha == 0 || dst.w <= 0 || dst.h <= 0) {
        return;
    }
    CanvasItem item = newItem(CanvasItem::Kind::Fill, dst, c, alpha);
    // An opaque fill replaces what is below it. Without a blend, issue() can use
    // SDL_RenderFillRect on every renderer.
    item.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // An item with empty bounds can touch no pixel, so it is kept out of the comparison and the
    // drawing.
    if (item.bounds().w > 0) {
        current_.push_back(item);
    }
}

void SdlCanvas::copy(Placed tex, const SDL_Rect& src, const SDL_Rect& dst, Color c, Uint8 alpha,
                     int flip, bool tintOnce) {
    // A null texture is a normal case here: nineSlice() and pieces() pass one on when nothing is
    // stored. hidden_ is not tested, because sprite() and text() have done so before they come
    // here.
    if (tex.texture == nullptr || alpha == 0 || dst.w <= 0 || dst.h <= 0) {
        return;
    }
    if (tintOnce && software_ && !(c == kWhite)) {
        TintCache::Tinted tinted =
            tints_.get(tex.texture, tex.id, Channel(c.r), Channel(c.g), Channel(c.b));
        // The tinted copy has the colour in its pixels already, so the item carries white and must
        // not be tinted again. If no copy could be had, the colour stays in the item and issue()
        // applies it as it copies.
        if (tinted.texture != nullptr) {
            tex.texture = tinted.texture;
            tex.id = tinted.id;
            c = kWhite;
        }
    }
    CanvasItem item = newItem(CanvasItem::Kind::Copy, dst, c, alpha);
    // Blending is skipped only when both the picture and the command are fully opaque.
    item.blend = tex.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    item.flip = static_cast<std::uint8_t>(flip);
    item.src = src;
    item.id = tex.id;
    item.texture = tex.texture;
    if (item.bounds().w > 0) {
        current_.push_back(item);
    }
}

void SdlCanvas::sprite(const DrawCommand& c, bool antialias) {
    const SpriteInfo* info = assets_.sprite(c.sprite);
    Uint8 alpha = AlphaByte(c.alpha);
    if (hidden_ || info == nullptr || alpha == 0) {
        return;
    }
    SpriteTextures::Texture tex =
        sprites_.get(c.sprite, c.frame, mapping_.scaleX() * paintRatio_, antialias);
    if (!tex.drawable()) {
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
    Placement at(mapping_, c);
    double ox0 = at.x(x0);
    double oy0 = at.y(y0);
    double ox1 = at.x(x1);
    double oy1 = at.y(y1);
    if (stretch && info->nineSlice > 0) {
        // Each size in use is composed once and then copied as it is.
        SDL_Rect dst = Span(ox0, oy0, ox1, oy1);
        if (dst.w > 0 && dst.h > 0 && tex.picture != nullptr) {
            copy(nineSlice(c, tex, dst.w, dst.h), SDL_Rect{0, 0, dst.w, dst.h}, dst, c.color, alpha,
                 SDL_FLIP_NONE);
        }
        return;
    }
    // Only the part of the picture that is not clear is drawn, where it lies in the whole.
    double fx0 = static_cast<double>(tex.part.x) / tex.width;
    double fx1 = static_cast<double>(tex.part.x + tex.part.w) / tex.width;
    double fy0 = static_cast<double>(tex.part.y) / tex.height;
    double fy1 = static_cast<double>(tex.part.y + tex.part.h) / tex.height;
    SDL_Rect dst = Span(ox0 + at.offset((ox1 - ox0) * fx0), oy0 + at.offset((oy1 - oy0) * fy0),
                        ox0 + at.offset((ox1 - ox0) * fx1), oy0 + at.offset((oy1 - oy0) * fy1));
    int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
    if (tex.pieces != nullptr) {
        pieces(tex, dst, c.color, alpha, flip);
        return;
    }
    copy(Placed{tex.texture(), tex.slot.id, tex.opaque}, SDL_Rect{0, 0, tex.part.w, tex.part.h},
         dst, c.color, alpha, flip);
}

// A cut picture: each piece where it lies in the whole, drawn the cheapest way its pixels allow.
void SdlCanvas::pieces(const SpriteTextures::Texture& tex, const SDL_Rect& dst, Color c,
                       Uint8 alpha, int flip) {
    if (dst.w <= 0 || dst.h <= 0) {
        return;
    }
    // At its own size each piece is placed in whole pixels with nothing to round; otherwise its
    // place and size are scaled and rounded by Span().
    bool exact = dst.w == tex.part.w && dst.h == tex.part.h;
    double fx = static_cast<double>(dst.w) / tex.part.w;
    double fy = static_cast<double>(dst.h) / tex.part.h;
    // A piece of one colour has no texture to tint, so the blend colour is multiplied in here: 200
    // under a blend of 128 gives 100.
    auto modulate = [](int channel, int by) { return channel * std::clamp(by, 0, 255) / 255; };
    for (const SpriteTextures::Piece& p : *tex.pieces) {
        // Mirroring moves the pieces as well as turning their pixels: in a part 100 wide, a piece
        // at 10 that is 30 wide goes to 60.
        int ax = (flip & SDL_FLIP_HORIZONTAL) != 0 ? tex.part.w - p.at.x - p.at.w : p.at.x;
        int ay = (flip & SDL_FLIP_VERTICAL) != 0 ? tex.part.h - p.at.y - p.at.h : p.at.y;
        SDL_Rect to = exact ? SDL_Rect{dst.x + ax, dst.y + ay, p.at.w, p.at.h}
                            : Span(dst.x + ax * fx, dst.y + ay * fy, dst.x + (ax + p.at.w) * fx,
                                   dst.y + (ay + p.at.h) * fy);
        Placed page{nullptr, p.slot.id, false};
        // A piece without a stored texture keeps the null pointer. That does not matter to a fill,
        // and copy() skips the other kinds.
        if (p.slot.stored()) {
            page.texture = p.slot.store->texture(p.slot);
        }
        SDL_Rect src{0, 0, p.at.w, p.at.h};
        switch (p.kind) {
            case PicturePiece::Kind::Fill:
                fill(to, Color{modulate(p.r, c.r), modulate(p.g, c.g), modulate(p.b, c.b)}, alpha);
                break;
            case PicturePiece::Kind::Opaque:
                page.opaque = true;
                // The last argument keeps pieces away from the tint cache, so their colour is
                // applied as they are copied.
                copy(page, src, to, c, alpha, flip, false);
                break;
            case PicturePiece::Kind::Uniform:
                // The piece's one alpha is multiplied into the command's: 128 and 128 give 64.
                copy(page, src, to, c, static_cast<Uint8>(p.alpha * alpha / 255), flip, false);
                break;
            case PicturePiece::Kind::Mixed:
                copy(page, src, to, c, alpha, flip, false);
                break;
        }
    }
}

SdlCanvas::Placed SdlCanvas::nineSlice(const DrawCommand& c, const SpriteTextures::Texture& tex,
                                       int width, int height) {
    constexpr std::size_t kKept = 8;
    int scaleKey = SpriteTextures::ScaleKey(mapping_.scaleX());
    // The source id is part of the key, so a sprite that was painted afresh under a new id finds
    // no match and is composed again.
    for (Stretch& st : stretches_) {
        if (st.source == tex.slot.id && st.scaleKey == scaleKey && st.width == width &&
            st.height == height) {
            st.lastUsed = frame_;
            return Placed{composed_.texture(st.slot), st.slot.id, st.opaque};
        }
    }
    if (stretches_.size() >= kKept) {
        // The one drawn longest ago goes, unless every one is on screen in this frame.
        auto oldest = std::min_element(
            stretches_.begin(), stretches_.end(),
            [](const Stretch& a, const Stretch& b) { return a.lastUsed < b.lastUsed; });
        // The oldest being of this frame means that all of them are. Releasing one would take away
        // a texture that an item already laid out points to, so the list grows beyond its limit
        // instead.
        if (oldest->lastUsed != frame_) {
            composed_.release(oldest->slot);
            stretches_.erase(oldest);
        }
    }
    // Not null, because sprite() returned early for a sprite the assets do not have.
    const SpriteInfo* info = assets_.sprite(c.sprite);
    // The corner is measured twice: in the pixels of the painted picture and in those of the
    // output. A corner of 8, painted at scale 2 and shown at scale 3, is 16 wide in the source and
    // 24 in the result.
    int srcCorner = static_cast<int>(std::lround(info->nineSlice * tex.scale));
    int dstCorner = static_cast<int>(std::lround(info->nineSlice * mapping_.scaleX()));
    SDL_Rect whole{0, 0, width, height};
    bool opaque = false;
    PixelRuns pixels;
    {
        // The composed picture is let go before its texture is made.
        Image img = ComposeNineSlice(tex.picture->unpacked(), srcCorner, width, height, dstCorner);
        // Known only after composing. A fully opaque result is stored in the opaque format and can
        // later be copied without a blend.
        opaque = FullyOpaque(img, whole);
        pixels = ConvertedPixels(img, whole, opaque ? formats_.opaque : formats_.alpha);
    }
    PieceStore::Slot slot = composed_.store(opaque, width, height, std::move(pixels), nullptr);
    // A failed store is not remembered, so the next frame tries again; copy() drops the null
    // texture.
    if (!slot.stored()) {
        return Placed{nullptr, 0, false};
    }
    stretches_.push_back(Stretch{tex.slot.id, scaleKey, width, height, opaque, slot, frame_});
    return Placed{composed_.texture(slot), slot.id, opaque};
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
    Placement at(mapping_, c);
    double left = at.x(c.x);
    double top = at.y(c.y);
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
    SDL_Rect dst{static_cast<int>(std::lround(std::clamp(left, -kFar, kFar))),
                 static_cast<int>(std::lround(std::clamp(top, -kFar, kFar))), tex.width,
                 tex.height};
    copy(Placed{tex.texture, tex.id, false}, SDL_Rect{0, 0, tex.width, tex.height}, dst, c.color,
         alpha, SDL_FLIP_NONE);
}

// --- drawing --------------------------------------------------------------------------------

void SdlCanvas::render(const std::vector<CanvasItem>& items, const DirtyRegion& dirty) {
    for (const SDL_Rect& area : dirty.rects()) {
        // What lies under the last opaque item that covers the whole area is never seen.
        std::size_t first = 0;
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i].covers(area)) {
                first = i;
                break;
            }
        }
        touching_.clear();
        for (std::size_t i = first; i < items.size(); ++i) {
            SDL_Rect touched;
            if (Intersect(items[i].bounds(), area, &touched)) {
                touching_.push_back(i);
            }
        }
        for (std::size_t t = 0; t < touching_.size(); ++t) {
            renderSeen(items, t, area);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Draws the `t`th item touching `area`, only where no opaque item drawn after it hides it.
void SdlCanvas::renderSeen(const std::vector<CanvasItem>& items, std::size_t t,
                           const SDL_Rect& area) {
    constexpr std::size_t kMostCovers = 64;  // beyond this, the search costs more than it saves
    constexpr std::size_t kMostParts = 4;
    const CanvasItem& item = items[touching_[t]];
    SDL_Rect clip;
    SDL_Rect seen;
    if (!Intersect(item.clip, area, &clip) || !Intersect(item.bounds(), area, &seen)) {
        return;
    }
    covers_.clear();
    for (std::size_t u = t + 1;
         skipsHidden_ && u < touching_.size() && covers_.size() <= kMostCovers; ++u) {
        const CanvasItem& above = items[touching_[u]];
        SDL_Rect hidden;
        if (above.opaque() && Intersect(above.bounds(), seen, &hidden)) {
            covers_.push_back(hidden);
        }
    }
    if (covers_.empty() || covers_.size() > kMostCovers) {
        issue(item, clip);
        return;
    }
    UncoveredParts(seen, covers_, kMostParts, parts_, coverage_);
    if (parts_.empty()) {
        return;  // all of it hidden
    }
    if (!item.exact()) {
        issue(item, clip);  // a scaled picture is drawn cut only where the area cuts it
        return;
    }
    for (const SDL_Rect& part : parts_) {
        issue(item, part);
    }
}

void SdlCanvas::issue(const CanvasItem& item, const SDL_Rect& clip) {
    if (item.kind == CanvasItem::Kind::Fill && fillOutput(item, clip)) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    if (item.kind == CanvasItem::Kind::Copy) {
        SDL_SetTextureBlendMode(item.texture, item.blend);
        SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
        SDL_SetTextureAlphaMod(item.texture, item.a);
        if (item.flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(renderer_, item.texture, &item.src, &item.dst);
        } else {
            SDL_RenderCopyEx(renderer_, item.texture, &item.src, &item.dst, 0, nullptr,
                             static_cast<SDL_RendererFlip>(item.flip));
        }
        return;
    }
    if (software_ || white_ == nullptr || item.blend == SDL_BLENDMODE_NONE) {
        SDL_SetRenderDrawBlendMode(renderer_, item.blend);
        SDL_SetRenderDrawColor(renderer_, item.r, item.g, item.b, item.a);
        SDL_RenderFillRect(renderer_, &item.dst);
        return;
    }
    SDL_SetTextureColorMod(white_, item.r, item.g, item.b);
    SDL_SetTextureAlphaMod(white_, item.a);
    // Unscaled copies: the cheapest way to fill with a blend on the accelerated renderers.
    const SDL_Rect& dst = item.dst;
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

bool SdlCanvas::fillOutput(const CanvasItem& item, const SDL_Rect& clip) {
    bool blends = item.blend == SDL_BLENDMODE_BLEND;
    if (!outputSurface_ || (!blends && item.blend != SDL_BLENDMODE_NONE) ||
        SDL_GetRenderTarget(renderer_) != nullptr) {
        return false;
    }
    SDL_Surface* surface = outputSurface_();
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return false;
    }
    SDL_RenderFlush(renderer_);  // what was drawn before lies under the fill
    if (blends) {
        return BlendSurface(surface, item.dst, clip, item.r, item.g, item.b, item.a);
    }
    return FillSurface(surface, item.dst, clip,
                       SDL_MapRGBA(surface->format, item.r, item.g, item.b, item.a));
}

}  // namespace tessera
