#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/sdl/ScreenScroll.hpp"
#include "tests/support/RepaintWalk.hpp"
#include "tests/support/WindowScreen.hpp"

namespace tessera {
namespace {

using testing::WalkRepaintsTheWholePictureAtBothSizes;
using testing::WindowScreen;

// Runs where an X11 display is to be drawn in: the test command runs these on a virtual one,
// with TESSERA_X11_TESTS set, and there they must not be skipped.
class ScreenScrollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bool required = std::getenv("TESSERA_X11_TESTS") != nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game's window starts
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ASSERT_FALSE(required) << SDL_GetError();
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        started_ = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || std::string(driver) != "x11") {
            ASSERT_FALSE(required) << "the video driver is not x11";
            GTEST_SKIP() << "not an X11 display";
        }
    }
    void TearDown() override {
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

  private:
    bool started_ = false;
};

// The walk through the game drawn into a real window, the dragged list's pixels moved by the
// display server where it shows them: what the screen shows is, frame after frame, the picture
// painted whole, at a scale of 1 and at 2.25 (where rows move a pixel apart).
TEST_F(ScreenScrollTest, AWindowWhosePixelsMoveOnTheScreenShowsTheWholePicture) {
    WalkRepaintsTheWholePictureAtBothSizes<WindowScreen>();
}

// Where nothing keeps what another window hides (no compositor), a move from under it cannot
// copy those pixels: the display server says so, and the window is to be drawn whole.
TEST_F(ScreenScrollTest, AMoveFromUnderAnotherWindowAsksForTheWindowDrawnWhole) {
    SDL_Window* window = SDL_CreateWindow("Tessera", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    SDL_Window* cover =
        SDL_CreateWindow("cover", 0, 150, 200, 50, SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
    ASSERT_TRUE(window != nullptr && cover != nullptr) << SDL_GetError();
    SDL_UpdateWindowSurface(window);
    SDL_UpdateWindowSurface(cover);
    std::unique_ptr<ScreenScroll> scroll = ScreenScroll::For(window);
    ASSERT_NE(scroll, nullptr);
    FrameShift up;
    up.port = up.area = SDL_Rect{0, 0, 200, 200};
    up.dy = -30;  // brings up what the cover hides
    scroll->move(up);
    EXPECT_TRUE(scroll->moving());
    scroll->send();
    EXPECT_FALSE(scroll->moving());
    bool lost = false;
    for (int i = 0; i < 100 && !lost; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            lost = lost || scroll->lostPixels(e);
        }
        SDL_Delay(5);
    }
    EXPECT_TRUE(lost);
    scroll.reset();
    SDL_DestroyWindow(cover);
    SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace tessera
