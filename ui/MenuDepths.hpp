#pragma once

namespace tessera {

// Depths of the menus' entities: above the falling decoration (100 to 102) and below the fades.
// The grid positions its items in its draw, so it draws before them.
inline constexpr double kGridDepth = 50;
inline constexpr double kPanelDepth = 0;
inline constexpr double kTitleDepth = 0;
inline constexpr double kButtonDepth = -10;

}  // namespace tessera
