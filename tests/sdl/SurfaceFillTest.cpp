#include <gtest/gtest.h>

#include "runtime/sdl/SurfaceFill.hpp"

#include <SDL.h>

#include <memory>

#include "tests/support/SurfaceScreen.hpp"

namespace tessera {
namespace {

using testing::FirstDifference;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Surface(int w, int h, Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
    if (s != nullptr) {
        // A pattern, so that a fill that reaches too far or not far enough shows.
        auto* pixels = static_cast<Uint32*>(s->pixels);
        for (int i = 0; i < s->pitch / 4 * h; ++i) {
            pixels[i] = static_cast<Uint32>(i) * 2654435761u;
        }
    }
    return s;
}

// The window's fill gives the pixels SDL's own fill gives, clipped the same way.
TEST(SurfaceFillTest, FillsWhatSdlFillsClippedToTheClipAndTheSurface) {
    struct Case {
        const char* what;
        SDL_Rect rect;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {"inside", {3, 4, 17, 9}, {0, 0, 37, 23}},
        {"one pixel", {36, 22, 1, 1}, {0, 0, 37, 23}},
        {"cut by the clip", {-5, 2, 30, 30}, {4, 3, 10, 11}},
        {"past every edge", {-10, -10, 60, 60}, {-3, -3, 80, 80}},
        {"a clip outside", {0, 0, 37, 23}, {40, 0, 5, 5}},
        {"empty", {5, 5, 0, 8}, {0, 0, 37, 23}},
        {"one row, wide", {0, 11, 37, 1}, {0, 0, 37, 23}},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const Case& c : cases) {
            SurfacePtr ours = Surface(37, 23, format);
            SurfacePtr sdl = Surface(37, 23, format);
            ASSERT_TRUE(ours && sdl) << SDL_GetError();
            Uint32 pixel = SDL_MapRGBA(ours->format, 12, 200, 77, 255);
            EXPECT_TRUE(FillSurface(ours.get(), c.rect, c.clip, pixel)) << c.what;
            SDL_SetClipRect(sdl.get(), &c.clip);
            SDL_FillRect(sdl.get(), &c.rect, pixel);
            EXPECT_EQ(FirstDifference(ours.get(), sdl.get(), "ours", "SDL's"), "") << c.what;
        }
    }
}

TEST(SurfaceFillTest, LeavesASurfaceOfAnotherDepthToSdl) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565),
                 &SDL_FreeSurface);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_FALSE(FillSurface(s.get(), SDL_Rect{0, 0, 8, 8}, SDL_Rect{0, 0, 8, 8}, 0xffff));
}

}  // namespace
}  // namespace tessera
