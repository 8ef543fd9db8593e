#pragma once

#include "runtime/OsKind.hpp"
#include "runtime/Types.hpp"

namespace tessera {

class Game;

// What ComputeRoomDimensions sets for a display: the window's size (0 x 0 when the display
// size is not usable: 480 x 854 is used then) and the view's, which is also the port's.
struct RoomDimensions {
    Size window;
    double viewWidth = 0;
    double viewHeight = 0;
};
RoomDimensions RoomDimensionsFor(OsKind os, int displayWidth, int displayHeight,
                                 double designWidth);

// Sizes the window and the current screen's main view and port to a display: on Tizen the two
// values are swapped; the view keeps the screen's design width and takes the display's aspect
// ratio, its height rounded to whole pixels; the port has the view's size.
void ComputeRoomDimensions(Game& game, int displayWidth, int displayHeight);

}  // namespace tessera
