#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Image.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// Paints one frame of a sprite into `target`, whose size is the sprite's size times `scale`
// (rounded). `antialias` follows the runtime's vector anti-aliasing switch. Only the `rows` asked
// for are painted: a large picture may be painted a band at a time, each band with the same
// frame, scale and switch; the bands together give the same pixels as one request for every
// row. The band that finishes the picture (see finishes()) comes last; the bands before it may
// come in any order, several at once on different threads.
struct PaintRequest {
    PaintRequest(int frame = 0, double scale = 1.0, bool antialias = true, ImageRows rows = {})
        : frame(frame), scale(scale), antialias(antialias), rows(rows) {}

    int frame;
    double scale;
    bool antialias;
    ImageRows rows;

    // Whether this request paints the picture's last rows (and so, band by band, finishes it).
    bool finishes(const Image& target) const { return rows.last >= target.height; }
};
using SpritePainter = std::function<void(Image& target, const PaintRequest& request)>;

// The bounding box of a sprite, in the sprite's own pixels: left and top inclusive, right and
// bottom exclusive.
struct SpriteBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A sprite's fixed metrics exist without any renderer, so geometry is identical headless and on
// screen; the painter is only called when pixels are needed.
struct SpriteInfo {
    std::string name;
    int width = 0;
    int height = 0;
    double originX = 0;
    double originY = 0;
    int frameCount = 1;
    SpriteBox box;        // collision and pointer area
    int nineSlice = 0;    // > 0: corners of this size keep their shape when drawn stretched
    bool vector = false;  // drawn as a vector sprite (honours the anti-aliasing switch)
    SpritePainter paint;
};

struct FontInfo {
    std::string name;
    int pointSize = 16;  // in view pixels
    bool bold = true;
};

// A synthesised sound: mono 16-bit samples.
struct SoundInfo {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// Makes a sound's samples. Sounds are registered with their synthesiser and made the first time
// they are asked for (a sound device opens, a test listens), so building the game, the tools or
// a headless run costs nothing for sounds.
using SoundSynthesizer = std::function<SoundInfo()>;

// The art, fonts and sounds that the game registers at start-up.
class AssetRegistry {
  public:
    SpriteId addSprite(SpriteInfo info);
    FontId addFont(FontInfo info);
    SoundId addSound(SoundInfo info);
    SoundId addSound(SoundSynthesizer synthesize);

    const SpriteInfo* sprite(SpriteId id) const;
    const FontInfo* font(FontId id) const;
    // Synthesises the sound if that has not happened yet.
    const SoundInfo* sound(SoundId id) const;
    // Whether the sound's samples exist yet (asking for the sound makes them).
    bool soundMade(SoundId id) const;
    SpriteId findSprite(const std::string& name) const;

    // What the painters paint: pictures kept from another version are painted again. Empty
    // (sprites registered for a test) keeps nothing.
    void setArtVersion(std::string version) { artVersion_ = std::move(version); }
    const std::string& artVersion() const { return artVersion_; }

    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    int fontCount() const { return static_cast<int>(fonts_.size()); }
    int soundCount() const { return static_cast<int>(sounds_.size()); }

  private:
    std::string artVersion_;
    std::vector<SpriteInfo> sprites_;
    std::vector<FontInfo> fonts_;
    struct SoundSlot {
        SoundSynthesizer synthesize;
        std::optional<SoundInfo> made;
    };
    // Filled in when a sound is first asked for.
    mutable std::vector<SoundSlot> sounds_;
};

}  // namespace tessera
