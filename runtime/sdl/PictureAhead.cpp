/*
 * Paints one sprite frame on a thread started by the constructor, which first looks in the disk
 * cache and otherwise shares the bands among helpers. The owner checks with paints() that the
 * picture is the one it wants, then take() joins the thread and moves the picture out, so the
 * picture itself needs no lock.
 */
#include "runtime/sdl/PictureAhead.hpp"

#include <atomic>
#include <vector>

#include "runtime/sdl/PaintWorkers.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"
#include "runtime/sdl/SpriteTextures.hpp"
#include "runtime/sdl/WindowPlatform.hpp"

namespace tessera {

PictureAhead::PictureAhead(SpriteInfo info, int frame, double scale, bool antialias,
                           std::string artVersion)
    : info_(std::move(info)),
      frame_(frame),
      scaleKey_(SpriteTextures::ScaleKey(scale)),
      antialias_(antialias),
      artVersion_(std::move(artVersion)) {
    // Started last, when the fields that paint() reads are set.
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
    // The scale comes from the key, so that the picture fits the key that paints() compares.
    FramePainting painting(info_, frame_, SpriteTextures::KeyScale(scaleKey_), antialias_,
                           TextureFormats{}, std::nullopt);
    if (std::string folder = SpriteCacheFolder(); !folder.empty() && !artVersion_.empty()) {
        SpriteDiskCache cache(folder);
        painting.keepIn(&cache, artVersion_);
        if (painting.takeKept()) {
            kept_ = true;
            picture_ = painting.takePicture();
            // Set after the other results, so that whoever sees it true can also read whether the
            // picture was kept.
            finished_ = true;
            return;
        }
        // The cache ends with this block but the painting lives on, so it must not keep the
        // pointer.
        painting.keepIn(nullptr, {});
    }
    painting.paintAllTogether([threads](int bands, const std::function<void(int)>& band) {
        std::atomic<int> next{0};
        auto work = [&] {
            for (int n = next++; n < bands; n = next++) {
                band(n);
            }
        };
        std::vector<std::thread> helpers;
        // Counts from 1 because this thread takes bands too: 4 threads means 3 helpers.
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
