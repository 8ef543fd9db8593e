/*
 * Turns a display size into the sizes of the window, the view and the port. RoomDimensionsFor only
 * calculates and touches no game state. ComputeRoomDimensions feeds it the runtime's system and
 * screen values, logs and replaces an unusable size, and applies the result to the window and view
 * 0.
 */
#include "core/RoomDimensions.hpp"

#include <cmath>
#include <utility>

#include "core/Game.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

RoomDimensions RoomDimensionsFor(OsKind os, int displayWidth, int displayHeight,
                                 double designWidth) {
    int width = displayWidth;
    int height = displayHeight;
    if (os == OsKind::Tizen) {
        std::swap(width, height);
    }
    RoomDimensions room;
    if (width <= 0 || height <= 0) {
        width = 480;
        height = 854;
    } else {
        room.window = Size{width, height};
    }
    double aspect = static_cast<double>(width) / height;
    room.viewWidth = designWidth;
    // A 720 x 1280 display with a design width of 480 gives 480 / 0.5625 = 853.33, so the height
    // is 853.
    room.viewHeight = std::round(designWidth / aspect);
    return room;
}

void ComputeRoomDimensions(Game& game, int displayWidth, int displayHeight) {
    Runtime& rt = game.rt;
    RoomDimensions room =
        RoomDimensionsFor(rt.system().os, displayWidth, displayHeight, rt.screen().designWidth);
    // An accepted size has both sides above zero, so a zero width can only mean a refused one.
    if (room.window.width == 0) {
        bool tizen = rt.system().os == OsKind::Tizen;
        int width = tizen ? displayHeight : displayWidth;
        int height = tizen ? displayWidth : displayHeight;
        game.logOnce("ComputeRoomDimensions: the display size " + std::to_string(width) + " x " +
                     std::to_string(height) + " is not usable; sizing for 480 x 854");
        room.window = Size{480, 854};
    }
    rt.setWindowSize(room.window);
    View& main = rt.view(0);
    main.enabled = true;
    main.area = Rect{0, 0, room.viewWidth, room.viewHeight};
    main.port = Rect{0, 0, room.viewWidth, room.viewHeight};
}

}  // namespace tessera
