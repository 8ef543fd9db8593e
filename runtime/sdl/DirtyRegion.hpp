#pragma once

#include <SDL.h>

#include <limits>
#include <vector>

#include "runtime/Types.hpp"
#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

// The parts of the output that a frame repaints: a few rectangles, merged where that costs
// little more than keeping them apart, and the whole output once they would cover most of it.
class DirtyRegion {
  public:
    void reset(Size output);
    void add(const SDL_Rect& r);
    void addAll();

    bool empty() const { return rects_.empty(); }
    bool whole() const { return whole_; }
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    // True when a rectangle holds part of `r` (within the output) but not all of it.
    bool cuts(const SDL_Rect& r) const;
    // Adds `r` joined with every rectangle it meets, so that none of them cuts it.
    void absorb(const SDL_Rect& r);
    long long area() const;

  private:
    void collapse();

    SDL_Rect output_{0, 0, 0, 0};
    std::vector<SDL_Rect> rects_;
    bool whole_ = false;
};

// What is marked of an item that came or went: all it may change, or only what no opaque item
// drawn after it in its frame hides (a search that costs a walk over the items after it).
enum class Marks { Bounds, Seen };

// Marks what changed from one frame's items to the next: the items of either frame that are not
// matched, in order, by an equal item of the other (of a fill that took another place with the
// same colour, only what it left and what it reached). What lies outside the marks is drawn by
// the same items in the same order, but for items hidden in both frames. Returns false when it
// stopped early, the region holding more than `enough` pixels: the rest is then not marked.
bool MarkChanges(const std::vector<CanvasItem>& before, const std::vector<CanvasItem>& now,
                 DirtyRegion& dirty, Marks marks = Marks::Bounds,
                 long long enough = std::numeric_limits<long long>::max());

// A scaled or flipped item samples its picture differently when it is drawn cut by a clip, so
// every dirty rectangle that meets one is widened to hold all of it.
void WidenForInexactItems(const std::vector<CanvasItem>& items, DirtyRegion& dirty);

}  // namespace tessera
