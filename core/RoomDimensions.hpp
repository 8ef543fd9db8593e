#pragma once

namespace tessera {

class Game;

// Sizes the window and the current screen's main view and port to a display: on Tizen the two
// values are swapped; the view keeps the screen's design width and takes the display's aspect
// ratio, its height rounded to whole pixels; the port has the view's size.
void ComputeRoomDimensions(Game& game, int displayWidth, int displayHeight);

}  // namespace tessera
