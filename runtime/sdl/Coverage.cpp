#include "runtime/sdl/Coverage.hpp"

#include <algorithm>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

namespace {

// Adds the uncovered spans of one slab of rows, [top, bottom), joining each to a part of the
// slab above with the same span.
void AddSlab(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, int top, int bottom,
             std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& spanning) {
    spanning.clear();
    for (const SDL_Rect& c : covers) {
        if (c.y <= top && c.y + c.h >= bottom) {
            spanning.push_back(c);
        }
    }
    std::sort(spanning.begin(), spanning.end(),
              [](const SDL_Rect& a, const SDL_Rect& b) { return a.x < b.x; });
    std::size_t above = parts.size();  // those that end at `top` may grow down
    int x = r.x;
    auto gap = [&](int from, int to) {
        for (std::size_t i = 0; i < above; ++i) {
            SDL_Rect& p = parts[i];
            if (p.x == from && p.w == to - from && p.y + p.h == top) {
                p.h += bottom - top;
                return;
            }
        }
        parts.push_back(SDL_Rect{from, top, to - from, bottom - top});
    };
    for (const SDL_Rect& c : spanning) {
        if (c.x > x) {
            gap(x, std::min(c.x, r.x + r.w));
        }
        x = std::max(x, c.x + c.w);
        if (x >= r.x + r.w) {
            return;
        }
    }
    if (x < r.x + r.w) {
        gap(x, r.x + r.w);
    }
}

}  // namespace

void UncoveredParts(const SDL_Rect& r, const std::vector<SDL_Rect>& covers, std::size_t most,
                    std::vector<SDL_Rect>& parts, CoverageScratch& scratch) {
    parts.clear();
    if (r.w <= 0 || r.h <= 0) {
        return;
    }
    std::vector<int>& ys = scratch.ys;
    ys.clear();
    ys.push_back(r.y);
    ys.push_back(r.y + r.h);
    for (const SDL_Rect& c : covers) {
        ys.push_back(std::clamp(c.y, r.y, r.y + r.h));
        ys.push_back(std::clamp(c.y + c.h, r.y, r.y + r.h));
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        AddSlab(r, covers, ys[i], ys[i + 1], parts, scratch.spanning);
        if (parts.size() > most) {
            // Too many: their box, with all of `r` below this slab, which is not looked at.
            SDL_Rect box = SDL_Rect{r.x, ys[i + 1], r.w, r.y + r.h - ys[i + 1]};
            for (const SDL_Rect& p : parts) {
                box = Union(box, p);
            }
            parts.assign(1, box);
            return;
        }
    }
}

void SeenParts(const std::vector<CanvasItem>& frame, std::size_t index, const SDL_Rect& r,
               std::vector<SDL_Rect>& parts, CoverageScratch& scratch) {
    constexpr std::size_t kMostCovers = 64;  // beyond this, the search costs more than it saves
    constexpr std::size_t kMostParts = 4;
    std::vector<SDL_Rect>& covers = scratch.covers;
    covers.clear();
    for (std::size_t k = index + 1; k < frame.size() && covers.size() <= kMostCovers; ++k) {
        SDL_Rect hidden;
        if (frame[k].opaque() && Intersect(frame[k].bounds(), r, &hidden)) {
            covers.push_back(hidden);
        }
    }
    if (covers.size() > kMostCovers) {
        parts.assign(1, r);
        return;
    }
    UncoveredParts(r, covers, kMostParts, parts, scratch);
}

}  // namespace tessera
