#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/DirtyRegion.hpp"

namespace tessera {

// Much of a view moved by one whole-pixel offset (a list being dragged): the last frame's pixels
// of that view's port are moved instead of drawn again.
struct FrameShift {
    SDL_Rect area{0, 0, 0, 0};  // the view's port in the output
    int dx = 0;
    int dy = 0;
};

// The offset by which the largest part of a view's items moved from one frame to the next, when
// moving the pixels is worth it.
std::optional<FrameShift> FindShift(const std::vector<CanvasItem>& before,
                                    const std::vector<CanvasItem>& now);

// The last frame's items as its picture stands once the pixels in the shift's area were moved:
// the view's items moved with them, fills that cover the area unchanged. Marks what the move
// made wrong: the strip it uncovered, and items of other layers drawn over the area, which were
// carried along.
std::vector<CanvasItem> ShiftedFrame(const std::vector<CanvasItem>& before, const FrameShift& shift,
                                     DirtyRegion& dirty);

// Moves the pixels of a 32-bit surface inside the shift's area by its offset.
void ShiftPixels(SDL_Surface* surface, const FrameShift& shift);

}  // namespace tessera
