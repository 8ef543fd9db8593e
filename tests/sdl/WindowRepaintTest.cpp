#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "runtime/Runtime.hpp"
#include "runtime/sdl/SdlBackend.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::TempDir;

// A 48 x 96 window on SDL's dummy video driver, which draws with SDL's software renderer into
// the window's surface, showing one green screen. Each frame's line of the frame trace says
// whether the frame showed new pixels.
class StillWindow {
  public:
    StillWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("TESSERA_FRAME_TRACE", trace_.c_str(), 1);
        bootLog_.setQuiet(true);
        window_ = MakeSdlBackend(system_, bootLog_);
        unsetenv("TESSERA_FRAME_TRACE");
        if (window_ == nullptr) {
            return;
        }
        rt_ = std::make_unique<Runtime>(*window_, system_);
        rt_->log().setQuiet(true);
        AttachSdlBackend(*window_, *rt_);
        rt_->addScreen(ScreenDef{"only", 48, 60, Color{0, 128, 0}, nullptr});
        rt_->start();
        for (Uint32 id = 1; id < 16 && sdl_ == nullptr; ++id) {
            sdl_ = SDL_GetWindowFromID(id);
        }
    }
    ~StillWindow() {
        rt_.reset();
        window_.reset();
    }

    bool ready() const { return sdl_ != nullptr; }
    SDL_Window* sdl() const { return sdl_; }

    // Runs a frame; true when it showed new pixels.
    bool frame() {
        rt_->runFrame(window_->poll(*rt_));
        window_->present(*rt_);
        std::ifstream in(trace_);
        std::string line;
        std::string last;
        while (std::getline(in, line)) {
            last = line;
        }
        return !last.empty() && last.back() == '1';
    }
    // The colour the window's surface holds at its centre, as 0xRRGGBB.
    Uint32 centre() const {
        SDL_Surface* s = SDL_GetWindowSurface(sdl_);
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + s->h / 2 * s->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + s->w / 2 * s->format->BytesPerPixel, sizeof pixel);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        return static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | b;
    }
    // What another program's window over ours would leave in its pixels.
    void scribble() const {
        SDL_Surface* s = SDL_GetWindowSurface(sdl_);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 0, 0));
    }
    void send(SDL_WindowEventID event) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(event);
        e.window.windowID = SDL_GetWindowID(sdl_);
        SDL_PushEvent(&e);
    }

  private:
    TempDir dir_;
    std::string trace_ = dir_.file("frames.trace");
    Journal bootJournal_;
    Log bootLog_{bootJournal_};
    SystemInfo system_{OsKind::Desktop, Size{48, 96}};
    std::unique_ptr<Backend> window_;
    std::unique_ptr<Runtime> rt_;
    SDL_Window* sdl_ = nullptr;
};

constexpr Uint32 kGreen = 0x008000;
constexpr Uint32 kScribbled = 0xC80000;

// A frame whose picture did not change shows nothing new and leaves the window's pixels alone;
// after anything that may have lost them (exposed, shown, restored, resized, focus moved) the
// whole picture is drawn and shown again.
TEST(WindowRepaintTest, StillFramesShowNothingUntilTheWindowMayHaveLostItsPixels) {
    StillWindow w;
    ASSERT_TRUE(w.ready()) << SDL_GetError();
    EXPECT_TRUE(w.frame()) << "the first frame is shown";
    EXPECT_EQ(w.centre(), kGreen);
    EXPECT_FALSE(w.frame());
    EXPECT_FALSE(w.frame());

    for (SDL_WindowEventID event :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        SCOPED_TRACE("window event " + std::to_string(event));
        w.scribble();
        EXPECT_FALSE(w.frame()) << "nothing asked for a repaint yet";
        EXPECT_EQ(w.centre(), kScribbled);
        w.send(event);
        EXPECT_TRUE(w.frame());
        EXPECT_EQ(w.centre(), kGreen);
        EXPECT_FALSE(w.frame()) << "once repainted, still again";
    }
}

// A window resized by the player gets the whole picture at its new size at once.
TEST(WindowRepaintTest, AResizedWindowIsDrawnWholeAtItsNewSize) {
    StillWindow w;
    ASSERT_TRUE(w.ready()) << SDL_GetError();
    w.frame();
    EXPECT_FALSE(w.frame());
    SDL_SetWindowSize(w.sdl(), 64, 130);
    EXPECT_TRUE(w.frame());
    SDL_Surface* s = SDL_GetWindowSurface(w.sdl());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 130);
    EXPECT_EQ(w.centre(), kGreen);
    EXPECT_FALSE(w.frame());
}

}  // namespace
}  // namespace tessera
