#pragma once

#include <array>

#include "art/GameArt.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// The six world colours, in world order: WHITE, RED, ORANGE, GREEN, YELLOW, BLUE.
inline constexpr std::array<Color, kWorldCount> kWorldColours{
    Color{234, 251, 252}, Color{235, 68, 68},   Color{246, 160, 25},
    Color{59, 202, 194},  Color{234, 233, 139}, Color{26, 138, 168}};

inline constexpr Color kMenuBackground{234, 251, 252};
// The game's accent: the white world's coloured parts and the menu buttons.
inline constexpr Color kAccent{59, 202, 194};
// Dark lettering, icons and outlines.
inline constexpr Color kInk{46, 64, 82};
inline constexpr Color kStarGold{255, 196, 48};

// A frame index folded into 0 .. count - 1, so a stray frame never reads outside a table.
int FoldFrame(int frame, int count);

Color WorldColour(int world);
// The colour of a world's cards and buttons where white lettering or icons sit on them: the
// world's colour, except where white would not read on it (the white and yellow worlds).
Color WorldFace(int world);

}  // namespace tessera
