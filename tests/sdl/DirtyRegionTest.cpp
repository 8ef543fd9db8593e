#include <gtest/gtest.h>

#include "runtime/sdl/DirtyRegion.hpp"

namespace tessera {
namespace {

// More rectangles than are kept apart, far from each other (the strips uncovered by the rows of
// a scrolled list, small changes between them): the nearest are joined, and what is repainted
// stays close to what changed instead of growing to all that lies between them.
TEST(DirtyRegionTest, ManyRectanglesJoinTheNearestFirst) {
    DirtyRegion dirty;
    dirty.reset(Size{1080, 1920});
    long long changed = 0;
    for (int row = 0; row < 8; ++row) {
        SDL_Rect strip{160, row * 240, 760, 22};
        SDL_Rect spot{row % 2 == 0 ? 10 : 1000, row * 240 + 100, 50, 50};
        dirty.add(strip);
        dirty.add(spot);
        changed += Area(strip) + Area(spot);
    }
    EXPECT_FALSE(dirty.whole());
    EXPECT_LE(dirty.rects().size(), 12u);
    EXPECT_LT(dirty.area(), 2 * changed);
    // Every changed pixel is still repainted.
    for (int row = 0; row < 8; ++row) {
        for (SDL_Rect r : {SDL_Rect{160, row * 240, 760, 22},
                           SDL_Rect{row % 2 == 0 ? 10 : 1000, row * 240 + 100, 50, 50}}) {
            bool held = false;
            for (const SDL_Rect& d : dirty.rects()) {
                held = held || Contains(d, r);
            }
            EXPECT_TRUE(held) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

}  // namespace
}  // namespace tessera
