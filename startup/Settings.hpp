#pragma once

namespace tessera {

class Game;

// Builds the display values, every setting and the shared state, in the game's order: the
// settings (reading the cross-promotion list right after the ad settings), the preferences,
// the block shapes, the progress, the world shapes, then the remaining shared state.
void InitGlobals(Game& game);

}  // namespace tessera
