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

struct FillCase {
    const char* what;
    SDL_Rect rect;
    SDL_Rect clip;
};

const FillCase kFillCases[] = {
    {"inside", {3, 4, 17, 9}, {0, 0, 37, 23}},
    {"one pixel", {36, 22, 1, 1}, {0, 0, 37, 23}},
    {"cut by the clip", {-5, 2, 30, 30}, {4, 3, 10, 11}},
    {"past every edge", {-10, -10, 60, 60}, {-3, -3, 80, 80}},
    {"a clip outside", {0, 0, 37, 23}, {40, 0, 5, 5}},
    {"empty", {5, 5, 0, 8}, {0, 0, 37, 23}},
    {"one row, wide", {0, 11, 37, 1}, {0, 0, 37, 23}},
};

// The window's fill gives the pixels SDL's own fill gives, clipped the same way.
TEST(SurfaceFillTest, FillsWhatSdlFillsClippedToTheClipAndTheSurface) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const FillCase& c : kFillCases) {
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

// The window's blended fill gives the pixels the software renderer's gives, for every alpha
// (the sums round down at each step) and in the formats a window's surface comes in. (The
// renderer widens an empty rectangle to a pixel; the canvas never draws one.)
TEST(SurfaceFillTest, BlendsWhatTheSoftwareRendererBlends) {
    for (Uint32 format :
         {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        for (Uint8 alpha : {1, 8, 127, 128, 254, 255}) {
            for (const FillCase& c : kFillCases) {
                if (c.rect.w <= 0 || c.rect.h <= 0) {
                    continue;
                }
                SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << ", alpha "
                                                  << int(alpha) << ", " << c.what);
                SurfacePtr ours = Surface(37, 23, format);
                SurfacePtr sdl = Surface(37, 23, format);
                ASSERT_TRUE(ours && sdl) << SDL_GetError();
                EXPECT_TRUE(BlendSurface(ours.get(), c.rect, c.clip, 12, 200, 77, alpha));
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.get());
                ASSERT_NE(renderer, nullptr) << SDL_GetError();
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, 12, 200, 77, alpha);
                SDL_RenderSetClipRect(renderer, &c.clip);
                SDL_RenderFillRect(renderer, &c.rect);
                SDL_RenderFlush(renderer);
                SDL_DestroyRenderer(renderer);
                EXPECT_EQ(FirstDifference(ours.get(), sdl.get(), "ours", "SDL's"), "");
            }
        }
    }
}

TEST(SurfaceFillTest, LeavesASurfaceOfAnotherDepthToSdl) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565),
                 &SDL_FreeSurface);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_FALSE(FillSurface(s.get(), SDL_Rect{0, 0, 8, 8}, SDL_Rect{0, 0, 8, 8}, 0xffff));
    EXPECT_FALSE(BlendSurface(s.get(), SDL_Rect{0, 0, 8, 8}, SDL_Rect{0, 0, 8, 8}, 1, 2, 3, 4));
}

}  // namespace
}  // namespace tessera
