// The browser's answers: there is always WebGL, the page sizes the window, and the sprites
// preloaded are painted by the web's paint workers, which are the game's own thread, a few a
// frame.
#include "runtime/sdl/WindowPlatform.hpp"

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

}  // namespace tessera
