/*
 * Works out the loading screen's logo, window and view size from the system information alone,
 * with an asset registry that lives only for the call.
 */
#include "startup/LoadingAhead.hpp"

#include <cmath>

#include "art/GameArt.hpp"
#include "core/RoomDimensions.hpp"
#include "startup/Install.hpp"
#include "startup/Settings.hpp"

namespace tessera {

LoadingLogoAhead LoadingLogoFor(const SystemInfo& system) {
    AssetRegistry assets;
    GameArt art = RegisterGameArt(assets);
    LoadingLogoAhead ahead;
    if (const SpriteInfo* logo = assets.sprite(art.loadingLogo)) {
        // Copied, since the registry is gone after the return.
        ahead.logo = *logo;
    }
    ahead.artVersion = assets.artVersion();
    Size display = DisplayValues(system);
    RoomDimensions room =
        RoomDimensionsFor(system.os, display.width, display.height, kScreenDesignWidth);
    ahead.window = room.window;
    // The casts drop any fraction.
    ahead.port = Size{static_cast<int>(room.viewWidth), static_cast<int>(room.viewHeight)};
    return ahead;
}

}  // namespace tessera
