#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace tessera {

// Working space of UncoveredParts, kept by the caller between calls.
struct CoverageScratch {
    std::vector<int> ys;
    std::vector<SDL_Rect> spanning;
};

// Sets `parts` to the parts of `r` that none of `covers` holds: rectangles that do not overlap,
// at most `most` of them (a box over the rest when more would be needed), none when `covers`
// hide all of `r`.
void UncoveredParts(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, std::size_t most,
                    std::vector<SDL_Rect>& parts, CoverageScratch& scratch);

}  // namespace tessera
