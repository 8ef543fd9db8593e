#pragma once

#include "runtime/Assets.hpp"

namespace tessera {

// Synthesises game sound `number` (0 to 6) at start-up.
SoundInfo SynthesizeSound(int number);

}  // namespace tessera
