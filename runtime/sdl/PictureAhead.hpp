#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "runtime/Assets.hpp"
#include "runtime/Image.hpp"

namespace tessera {

// One sprite frame painted on threads of its own, started before there is a window, for the
// frame that will want it first: the window takes the picture instead of painting it (see
// SpriteTextures::offer), as long as it asks for the same sprite, frame, scale and
// anti-aliasing. A guess that proves wrong costs only the threads' time.
class PictureAhead {
  public:
    // Starts at once: the picture is read from the window's disk cache of painted sprites when
    // it is kept there under `artVersion` (as SpriteTextures would), else painted, its bands
    // shared among as many threads as the window's paint workers have.
    PictureAhead(SpriteInfo info, int frame, double scale, bool antialias, std::string artVersion);
    ~PictureAhead();  // waits for the painting
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    bool paints(const std::string& sprite, int frame, int scaleKey, bool antialias) const;
    const SpriteInfo& info() const { return info_; }
    int frame() const { return frame_; }
    int scaleKey() const { return scaleKey_; }
    bool antialias() const { return antialias_; }
    // Whether the painting is over (taking the picture then waits for nothing).
    bool finished() const { return finished_; }
    // The picture (waiting for it if it is not finished); null once taken, or when the painter
    // changed its size.
    std::shared_ptr<Image> take();
    // Whether the picture was read from the disk cache rather than painted (once finished).
    bool kept() const { return kept_; }

  private:
    void paint(int threads);

    SpriteInfo info_;
    int frame_;
    int scaleKey_;
    bool antialias_;
    std::string artVersion_;
    std::shared_ptr<Image> picture_;
    bool kept_ = false;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    bool taken_ = false;
};

}  // namespace tessera
