#pragma once

#include "runtime/Assets.hpp"
#include "runtime/Platform.hpp"

namespace tessera {

// What the loading screen's first frame will show, known before the game or its window exist:
// its logo, drawn at the centre of the loading screen's port space in a window of the size the
// loading screen asks for. For painting the logo while the window opens.
struct LoadingLogoAhead {
    SpriteInfo logo;
    std::string artVersion;  // of the game's pictures
    Size window;             // 0 x 0 when the display is not usable
    Size port;
};
LoadingLogoAhead LoadingLogoFor(const SystemInfo& system);

}  // namespace tessera
