// The browser's answers: there is always WebGL, the page sizes the window, and the sprites
// preloaded are painted by the web's paint workers, which are the game's own thread, a little a
// frame; a sprite drawn before it was asked for is painted so too, and drawn once painted; the
// sounds are made one a frame before the sound opens; painted sprites are not kept between
// runs; the browser's animation frames pace the game, and each frame is shown as it ends.
#include "runtime/sdl/WindowPlatform.hpp"

#include "runtime/Assets.hpp"

namespace tessera {

bool MayHaveGpu() {
    return true;
}

bool WindowSizeFollowsPlatform() {
    return true;
}

int SpritePaintingThreads() {
    return 1;
}

bool SpritesDrawnOncePainted() {
    return true;
}

bool SoundsReadyToOpen(const AssetRegistry& assets) {
    for (SoundId id = 0; id < assets.soundCount(); ++id) {
        if (!assets.soundMade(id)) {
            assets.sound(id);  // made now; the next one in the next frame
            return false;
        }
    }
    return true;
}

std::string SpriteCacheFolder() {
    return {};
}

bool FramesPacedByPlatform() {
    return true;
}

}  // namespace tessera
