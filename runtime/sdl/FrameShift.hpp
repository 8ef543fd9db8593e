#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/DirtyRegion.hpp"

namespace tessera {

// Part of a view moved by one whole-pixel offset (a row of a list being dragged): the last
// frame's pixels of that part are moved instead of drawn again.
struct FrameShift {
    SDL_Rect port{0, 0, 0, 0};  // the view's port in the output
    SDL_Rect area{0, 0, 0, 0};  // the pixels moved: inside the port
    int dx = 0;
    int dy = 0;
};

// The parts of views whose items moved together from one frame to the next, where moving the
// pixels is worth it: no two share a pixel, the largest first. Items of one view may move by
// offsets a pixel apart (each rounds its own place), so each band of items that moved by the
// same offset is a part of its own.
std::vector<FrameShift> FindShifts(const std::vector<CanvasItem>& before,
                                   const std::vector<CanvasItem>& now);

// Makes the last frame's items (`items`) what its picture holds once the pixels in the shift's
// area were moved: the view's items inside the area moved with them, fills that cover the area
// unchanged. Marks what the move made wrong: the strip it uncovered, and items that lay partly
// outside the area or were drawn over it from another layer, whose pixels were carried along
// (with Marks::Seen, only where they were seen before the move and are seen after it).
void ShiftFrame(std::vector<CanvasItem>& items, const FrameShift& shift, DirtyRegion& dirty,
                Marks marks = Marks::Bounds);

// Where the pixels of a shift's area that stay inside it and inside `whole` come from and go to;
// false when none do.
bool MovedPart(const FrameShift& shift, const SDL_Rect& whole, SDL_Rect* from, SDL_Rect* to);

// Moves the pixels of a 32-bit surface inside the shift's area by its offset.
void ShiftPixels(SDL_Surface* surface, const FrameShift& shift);

}  // namespace tessera
