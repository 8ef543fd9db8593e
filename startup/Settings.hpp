#pragma once

namespace tessera {

class Game;

// Builds every setting and the shared state, in the game's order: the settings (each its default,
// then those that depend on the platform or the art), the cross-promotion list, the preferences,
// the block shapes, the progress, the world shapes, then the remaining shared state.
void InitGlobals(Game& game);

}  // namespace tessera
