// The browser's answers: there is always WebGL, the page sizes the window, and sprites are
// painted on the game's thread.
#include "runtime/sdl/WindowPlatform.hpp"

namespace tessera {

bool MayHaveGpu() {
    return true;
}

bool WindowSizeFollowsPlatform() {
    return true;
}

int SpritePaintingThreads() {
    return 0;
}

}  // namespace tessera
