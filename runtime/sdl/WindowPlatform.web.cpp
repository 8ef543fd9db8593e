// The browser's answers: there is always WebGL, and the page sizes the window.
#include "runtime/sdl/WindowPlatform.hpp"

namespace tessera {

bool MayHaveGpu() {
    return true;
}

bool WindowSizeFollowsPlatform() {
    return true;
}

}  // namespace tessera
