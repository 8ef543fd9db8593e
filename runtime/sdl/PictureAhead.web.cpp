// In a browser the game has one thread: a picture asked for ahead is painted when it is taken.
#include "runtime/sdl/PictureAhead.hpp"

#include <limits>

#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {

PictureAhead::PictureAhead(SpriteInfo info, int frame, double scale, bool antialias,
                           std::string artVersion)
    : info_(std::move(info)),
      frame_(frame),
      scaleKey_(SpriteTextures::ScaleKey(scale)),
      antialias_(antialias),
      artVersion_(std::move(artVersion)) {}

PictureAhead::~PictureAhead() = default;

// Painted when it is taken: finished() stays false until then, so that an offer is not
// dropped before the frame that wants it.

bool PictureAhead::paints(const std::string& sprite, int frame, int scaleKey,
                          bool antialias) const {
    return !taken_ && sprite == info_.name && frame == frame_ && scaleKey == scaleKey_ &&
           antialias == antialias_;
}

std::shared_ptr<Image> PictureAhead::take() {
    if (!taken_) {
        paint(1);
    }
    taken_ = true;
    return std::move(picture_);
}

void PictureAhead::paint(int) {
    FramePainting painting(info_, frame_, SpriteTextures::KeyScale(scaleKey_), antialias_,
                           TextureFormats{}, std::nullopt);
    painting.paintFor(std::numeric_limits<double>::infinity());
    picture_ = painting.takePicture();
    finished_ = true;
}

}  // namespace tessera
