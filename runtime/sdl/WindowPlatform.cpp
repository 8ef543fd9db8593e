/*
 * Answers for a desktop with constants, except that graphics devices are looked up on disk and the
 * thread count and cache folder come from the classes that use them.
 */
#include "runtime/sdl/WindowPlatform.hpp"

#include <filesystem>

#include "runtime/sdl/PaintWorkers.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"

namespace tessera {

bool MayHaveGpu() {
    // Given an error code, exists() does not throw: a path that cannot be checked counts as
    // absent.
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
}

bool WindowSizeFollowsPlatform() {
    return false;
}

int SpritePaintingThreads() {
    return PaintWorkers::DefaultThreads();
}

bool SpritesDrawnOncePainted() {
    return false;
}

bool SoundsReadyToOpen(const AssetRegistry&) {
    return true;
}

std::string SpriteCacheFolder() {
    return SpriteDiskCache::DefaultFolder();
}

bool FramesPacedByPlatform() {
    return false;
}

}  // namespace tessera
