#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

// Working space of UncoveredParts and SeenParts, kept by the caller between calls.
struct CoverageScratch {
    std::vector<int> ys;
    std::vector<SDL_Rect> spanning;
    std::vector<SDL_Rect> covers;
};

// Sets `parts` to the parts of `r` that none of `covers` holds: rectangles that do not overlap,
// at most `most` of them (a box over the rest when more would be needed), none when `covers`
// hide all of `r`.
void UncoveredParts(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, std::size_t most,
                    std::vector<SDL_Rect>& parts, CoverageScratch& scratch);

// Sets `parts` to what of `r` (a part of the item's bounds) no opaque item drawn after the item
// hides in its frame, in at most four rectangles; `r` itself when too many items would have to
// be looked at.
void SeenParts(const std::vector<CanvasItem>& frame, std::size_t index, const SDL_Rect& r,
               std::vector<SDL_Rect>& parts, CoverageScratch& scratch);

}  // namespace tessera
