#pragma once

#include <array>

#include "runtime/Types.hpp"

namespace tessera::tools {

// How a colour is seen: with normal colour vision, or with one of the two red-green colour
// blindnesses at full strength.
enum class Vision { Normal, Protanopia, Deuteranopia };
inline constexpr std::array<Vision, 3> kVisions{Vision::Normal, Vision::Protanopia,
                                                Vision::Deuteranopia};
const char* VisionName(Vision vision);

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// The colour as a viewer with that vision sees it (Machado, Oliveira and Fernandes' model,
// applied to linear RGB), in CIE L*a*b* under D65.
Lab SeenAs(Color colour, Vision vision);

// The CIEDE2000 colour difference: about 1 is just noticeable, 10 and more is clear at a
// glance.
double DeltaE2000(const Lab& x, const Lab& y);

// The difference between two colours as a viewer with that vision sees them.
double SeenDifference(Color x, Color y, Vision vision);

}  // namespace tessera::tools
