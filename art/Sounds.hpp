#pragma once

#include "runtime/Assets.hpp"

namespace tessera {

// Synthesises game sound `number`: 0 title jingle, 1 button click, 2 level panel
// tapped, 3 world panel tapped, 4 block placed, 5 level solved, 6 block picked up. Mono, 16-bit,
// 44100 Hz. Any other number gives a silent sound with no samples.
SoundInfo SynthesizeSound(int number);

}  // namespace tessera
