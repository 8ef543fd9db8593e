#include "runtime/sdl/PictureAhead.hpp"

#include <atomic>
#include <vector>

#include "runtime/sdl/PaintWorkers.hpp"
#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {

PictureAhead::PictureAhead(SpriteInfo info, int frame, double scale, bool antialias)
    : info_(std::move(info)),
      frame_(frame),
      scaleKey_(SpriteTextures::ScaleKey(scale)),
      antialias_(antialias) {
    thread_ = std::thread([this] { paint(PaintWorkers::DefaultThreads()); });
}

PictureAhead::~PictureAhead() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool PictureAhead::paints(const std::string& sprite, int frame, int scaleKey,
                          bool antialias) const {
    return !taken_ && sprite == info_.name && frame == frame_ && scaleKey == scaleKey_ &&
           antialias == antialias_;
}

std::shared_ptr<Image> PictureAhead::take() {
    if (thread_.joinable()) {
        thread_.join();
    }
    taken_ = true;
    return std::move(picture_);
}

// The painting of a window's frame, the middle bands shared among helper threads that take
// them in turn.
void PictureAhead::paint(int threads) {
    FramePainting painting(info_, frame_, SpriteTextures::KeyScale(scaleKey_), antialias_,
                           TextureFormats{}, std::nullopt);
    painting.paintAllTogether([threads](int bands, const std::function<void(int)>& band) {
        std::atomic<int> next{0};
        auto work = [&] {
            for (int n = next++; n < bands; n = next++) {
                band(n);
            }
        };
        std::vector<std::thread> helpers;
        for (int i = 1; i < threads; ++i) {
            helpers.emplace_back(work);
        }
        work();
        for (std::thread& t : helpers) {
            t.join();
        }
    });
    picture_ = painting.takePicture();
    finished_ = true;
}

}  // namespace tessera
