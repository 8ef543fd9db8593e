#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Types.hpp"

namespace tessera::tools {

// How far apart a level's colours must be, as CIEDE2000 differences. "Seen" differences are
// the smallest over normal vision, protanopia and deuteranopia, so that players with
// red-green colour blindness tell the blocks apart too.
struct ColourRule {
    double blocksSeen = 10;      // any two blocks, in every vision
    double blocksNormal = 20;    // any two blocks, with normal vision
    double backgroundSeen = 12;  // a block and the screen's background, in every vision
    double outlineSeen = 10;     // a block and the dark outline drawn round it
};

// The dark ink of the blocks' outlines.
inline constexpr Color kOutlineInk{46, 64, 82};

// The flat colours blocks may take.
const std::vector<Color>& BlockColourCandidates();

// Colours for `count` blocks on that background, chosen so that they meet the rule when the
// candidates allow it (and as far apart as they can otherwise); the seed varies the choice.
std::vector<Color> ChooseBlockColours(int count, Color background, std::uint64_t seed,
                                      const ColourRule& rule = {});

// Every way the colours break the rule, one line each ("blocks 1 and 4 differ by 7.2 with
// deuteranopia, less than 10"); blocks are numbered from 0.
std::vector<std::string> ColourProblems(const std::vector<Color>& blocks, Color background,
                                        const ColourRule& rule = {});

}  // namespace tessera::tools
