#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/Coverage.hpp"

namespace tessera {
namespace {

bool Inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

int CountHolding(const std::vector<SDL_Rect>& rects, int x, int y) {
    int n = 0;
    for (const SDL_Rect& r : rects) {
        n += Inside(r, x, y) ? 1 : 0;
    }
    return n;
}

// Checked pixel by pixel against covers laid at random (tiles, overlaps, some reaching past the
// rectangle): with room for every part, the parts hold exactly the pixels no cover holds, once;
// with room for few, they hold at least those.
TEST(CoverageTest, PartsHoldWhatNoCoverHolds) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> place(-10, 70);
    std::uniform_int_distribution<int> side(1, 40);
    std::uniform_int_distribution<int> count(0, 12);
    const SDL_Rect r{5, 8, 50, 40};
    std::vector<SDL_Rect> parts;
    CoverageScratch scratch;
    for (int round = 0; round < 300; ++round) {
        std::vector<SDL_Rect> covers;
        for (int n = count(random); n > 0; --n) {
            SDL_Rect c{place(random), place(random), side(random), side(random)};
            SDL_Rect inside;
            if (Intersect(c, r, &inside)) {
                covers.push_back(inside);
            }
        }
        for (std::size_t most : {std::size_t{1000}, std::size_t{2}}) {
            UncoveredParts(r, covers, most, parts, scratch);
            ASSERT_LE(parts.size(), std::max<std::size_t>(most, 1)) << "round " << round;
            for (int y = r.y - 1; y <= r.y + r.h; ++y) {
                for (int x = r.x - 1; x <= r.x + r.w; ++x) {
                    bool seen = Inside(r, x, y) && CountHolding(covers, x, y) == 0;
                    int holding = CountHolding(parts, x, y);
                    if (most == 1000) {
                        ASSERT_EQ(holding, seen ? 1 : 0)
                            << "round " << round << " at " << x << "," << y;
                    } else if (seen) {
                        ASSERT_GE(holding, 1) << "round " << round << " at " << x << "," << y;
                    }
                    if (!Inside(r, x, y)) {
                        ASSERT_EQ(holding, 0) << "round " << round << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// The cases a repaint meets: nothing over it, a picture's tiles hiding it all, a hole in them.
TEST(CoverageTest, TilesHideAllOrLeaveTheirHole) {
    const SDL_Rect r{0, 0, 32, 32};
    std::vector<SDL_Rect> parts;
    CoverageScratch scratch;
    UncoveredParts(r, {}, 4, parts, scratch);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(Area(parts[0]), Area(r));

    std::vector<SDL_Rect> tiles;
    for (int y = 0; y < 32; y += 16) {
        for (int x = 0; x < 32; x += 16) {
            tiles.push_back(SDL_Rect{x, y, 16, 16});
        }
    }
    UncoveredParts(r, tiles, 4, parts, scratch);
    EXPECT_TRUE(parts.empty());

    tiles.erase(tiles.begin() + 3);  // the bottom right tile is not drawn
    UncoveredParts(r, tiles, 4, parts, scratch);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].x, 16);
    EXPECT_EQ(parts[0].y, 16);
    EXPECT_EQ(parts[0].w, 16);
    EXPECT_EQ(parts[0].h, 16);
}

}  // namespace
}  // namespace tessera
