#pragma once

#include "art/Sounds.hpp"

namespace tessera {

class Game;

// Plays a game sound once at priority 0 when the sound preference is on (and before the
// preferences are loaded).
void PlaySound(Game& game, Sound sound);
// The same by number (0 to 7); any other number is logged once and plays nothing.
void PlaySound(Game& game, int number);

}  // namespace tessera
