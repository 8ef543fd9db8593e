#pragma once

#include "runtime/Assets.hpp"

namespace tessera {

// The game's sounds, by the number they are synthesised, loaded and logged under.
enum class Sound : int {
    TitleJingle = 0,
    ButtonClick = 1,
    LevelPanelTapped = 2,
    WorldPanelTapped = 3,
    BlockPlaced = 4,
    LevelSolved = 5,
    BlockPickedUp = 6,
    BlockFliesHome = 7,
};

// Synthesises game sound `number`: 0 title jingle, 1 button click, 2 level panel tapped,
// 3 world panel tapped, 4 block placed, 5 level solved, 6 block picked up, 7 block flies home.
// Mono, 16-bit, 44100 Hz. Any other number gives a silent sound with no samples.
SoundInfo SynthesizeSound(int number);

}  // namespace tessera
