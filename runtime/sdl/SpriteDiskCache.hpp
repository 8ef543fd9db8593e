#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Image.hpp"

namespace tessera {

// Painted sprite frames kept on disk between runs, so that a second start shows its pictures
// without painting them. One file a frame, named by scale, sprite, frame and anti-aliasing, in
// a folder of scales; each file holds the art version it was painted under, its key and size,
// and a checksum of all of it. A file that is missing, damaged, cut short, of another version
// or of another key is not trusted: the frame is painted and the file replaced (written whole
// under a temporary name, then renamed over the old one, so that a reader never sees half a
// file). Used from any thread; the first folder that cannot be written stops writing for the
// run and leaves a note to log.
class SpriteDiskCache {
  public:
    struct Key {
        std::string artVersion;  // empty: never cached
        std::string sprite;
        int frame = 0;
        int scaleKey = 0;  // sprite pixels at 1/64 steps
        bool antialias = true;
    };

    explicit SpriteDiskCache(std::string folder);

    // The frame's picture, if its file is sound and of this key and size.
    std::optional<Image> load(const Key& key, int width, int height) const;
    // Keeps a freshly painted picture (nothing once a write has failed this run).
    void store(const Key& key, const Image& picture);

    // Where the frame of a key is kept.
    std::string pathOf(const Key& key) const;
    // What is to be logged, once each: the first write that failed, the first file found
    // damaged. Taken by the thread that owns the log.
    std::vector<std::string> takeNotes();
    // Pictures read from the cache and written to it so far.
    int loaded() const { return loaded_.load(); }
    int stored() const { return stored_.load(); }

    // The folder of painted sprites under the user's cache folder: $XDG_CACHE_HOME, else
    // ~/.cache (a relative XDG_CACHE_HOME is ignored, as the XDG rules say); empty when there is
    // neither.
    static std::string DefaultFolder();
    // The file's bytes for a picture (for tests).
    static std::string Encode(const Key& key, const Image& picture);

  private:
    std::optional<Image> decode(const Key& key, int width, int height,
                                const std::string& bytes) const;

    std::string folder_;
    std::atomic<bool> writable_{true};
    mutable std::atomic<int> loaded_{0};
    std::atomic<int> stored_{0};
    mutable std::mutex mutex_;
    mutable std::vector<std::string> notes_;
    mutable bool damageNoted_ = false;
};

}  // namespace tessera
