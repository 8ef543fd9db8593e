#include <gtest/gtest.h>

#include "runtime/sdl/DirtyRegion.hpp"

namespace tessera {
namespace {

bool Held(const DirtyRegion& dirty, const SDL_Rect& r) {
    for (const SDL_Rect& d : dirty.rects()) {
        if (Contains(d, r)) {
            return true;
        }
    }
    return false;
}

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
            EXPECT_TRUE(Held(dirty, r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

// A faint square drifting a pixel over the background changes only the row it left and the row
// it reached; anything else that moves, or a square that changes colour, is marked whole.
TEST(DirtyRegionTest, AFillThatMovedIsMarkedOnlyWhereItLeftAndReached) {
    const SDL_Rect screen{0, 0, 480, 854};
    auto fill = [&](SDL_Rect dst, Uint8 alpha, Uint8 grey) {
        CanvasItem item;
        item.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        item.r = item.g = item.b = grey;
        item.a = alpha;
        item.clip = screen;
        item.dst = dst;
        return item;
    };
    const SDL_Rect was{100, 200, 64, 64};
    const SDL_Rect is{100, 201, 64, 64};
    CanvasItem picture = fill(was, 255, 0);
    picture.kind = CanvasItem::Kind::Copy;
    picture.src = SDL_Rect{0, 0, 64, 64};
    CanvasItem movedPicture = picture;
    movedPicture.dst = is;
    struct Case {
        const char* what;
        CanvasItem before;
        CanvasItem now;
        long long most;  // marked pixels
    };
    const Case cases[] = {
        {"the same fill a pixel lower", fill(was, 8, 0), fill(is, 8, 0), 2 * 64},
        {"a fill that also changed colour", fill(was, 8, 0), fill(is, 8, 40), 64 * 65},
        {"a picture a pixel lower", picture, movedPicture, 64 * 65},
    };
    for (Marks marks : {Marks::Bounds, Marks::Seen}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<CanvasItem> before = {fill(screen, 255, 230), c.before};
            std::vector<CanvasItem> now = {fill(screen, 255, 230), c.now};
            DirtyRegion dirty;
            dirty.reset(Size{screen.w, screen.h});
            MarkChanges(before, now, dirty, marks);
            EXPECT_LE(dirty.area(), c.most);
            EXPECT_TRUE(Held(dirty, SDL_Rect{100, 200, 64, 1}));
            EXPECT_TRUE(Held(dirty, SDL_Rect{100, 264, 64, 1}));
            if (c.most > 2 * 64) {
                EXPECT_TRUE(Held(dirty, SDL_Rect{100, 200, 64, 65}));
            }
        }
    }
}

}  // namespace
}  // namespace tessera
