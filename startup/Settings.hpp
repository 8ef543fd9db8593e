#pragma once

#include "runtime/Platform.hpp"

namespace tessera {

class Game;

// The display the settings describe (DisplayWidth, DisplayHeight): a desktop window is a
// 480 x 854 phone; elsewhere the platform's display.
Size DisplayValues(const SystemInfo& system);

// Builds every setting and the shared state, in the game's order: the settings (each its default,
// then those that depend on the platform or the art), the cross-promotion list, the preferences,
// the block shapes, the progress, the world shapes, then the remaining shared state.
void InitGlobals(Game& game);

}  // namespace tessera
