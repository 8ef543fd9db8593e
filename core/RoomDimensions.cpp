/*
 * Sizes the window to the display and derives the main view's height from the same aspect ratio.
 */
#include "core/RoomDimensions.hpp"

#include <cmath>
#include <utility>

#include "core/Game.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

void ComputeRoomDimensions(Game& game, int displayWidth, int displayHeight) {
    Runtime& rt = game.rt;
    int width = displayWidth;
    int height = displayHeight;
    if (rt.system().os == OsKind::Tizen) {
        std::swap(width, height);
    }
    // A zero height would break the division below, so an unusable size is replaced as a pair.
    if (width <= 0 || height <= 0) {
        game.logOnce("ComputeRoomDimensions: the display size " + std::to_string(width) + " x " +
                     std::to_string(height) + " is not usable; sizing for 480 x 854");
        width = 480;
        height = 854;
    }
    rt.setWindowSize(Size{width, height});
    double aspect = static_cast<double>(width) / height;
    double w = rt.screen().designWidth;
    // With a design width of 480, a 720 x 1280 display gives 480 / 0.5625 = 853.3, rounded to 853.
    double h = std::round(w / aspect);
    View& main = rt.view(0);
    main.enabled = true;
    main.area = Rect{0, 0, w, h};
    main.port = Rect{0, 0, w, h};
}

}  // namespace tessera
