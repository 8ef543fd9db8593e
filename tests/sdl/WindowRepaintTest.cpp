#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Script.hpp"
#include "runtime/sdl/SdlBackend.hpp"
#include "startup/Install.hpp"
#include "tests/support/SurfaceScreen.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::FirstDifference;
using testing::SurfaceScreen;
using testing::TempDir;

void SendWindowEvent(SDL_Window* window, SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

// What another program's window over ours would leave in its pixels.
void Scribble(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 0, 0));
}

long long SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SDL_Window* FirstWindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 16 && found == nullptr; ++id) {
        found = SDL_GetWindowFromID(id);
    }
    return found;
}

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
        sdl_ = FirstWindow();
    }
    ~StillWindow() {
        rt_.reset();
        window_.reset();
    }

    bool ready() const { return sdl_ != nullptr; }
    SDL_Window* sdl() const { return sdl_; }

    // Runs a frame as the program does, up to its deadline; true when it showed new pixels.
    bool frame() {
        draw();
        window_->waitForNextFrame();
        std::vector<TraceLine> lines = trace();
        return !lines.empty() && lines.back().shown;
    }
    // Runs a frame up to its drawing, leaving it to be shown.
    void draw() {
        rt_->runFrame(window_->poll(*rt_));
        window_->present(*rt_);
    }
    void waitForNextFrame() { window_->waitForNextFrame(); }
    struct TraceLine {
        long long ns = 0;
        bool shown = false;
    };
    std::vector<TraceLine> trace() const {
        std::vector<TraceLine> lines;
        std::ifstream in(trace_);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            TraceLine t;
            std::string screen;
            int shown = 0;
            if (fields >> t.ns >> screen >> shown) {
                t.shown = shown == 1;
                lines.push_back(t);
            }
        }
        return lines;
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
    void scribble() const { Scribble(sdl_); }
    void send(SDL_WindowEventID event) const { SendWindowEvent(sdl_, event); }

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

// A frame is drawn first and shown when its deadline comes, so that pictures reach the screen
// a frame period apart however long each took to make; the first frame is shown at once. (The
// frame trace is stamped as a frame is shown.)
TEST(WindowRepaintTest, AFrameIsShownAtItsDeadlineTheFirstAtOnce) {
    constexpr long long kAlmostAPeriodNs = 15'000'000;
    StillWindow w;
    ASSERT_TRUE(w.ready()) << SDL_GetError();
    w.draw();
    w.waitForNextFrame();
    long long waited = SteadyNanos();
    std::vector<StillWindow::TraceLine> lines = w.trace();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].shown);
    EXPECT_GE(waited - lines[0].ns, kAlmostAPeriodNs) << "shown before the first wait";

    w.send(SDL_WINDOWEVENT_EXPOSED);
    w.draw();
    EXPECT_EQ(w.trace().size(), 1u) << "drawn, not yet shown";
    w.waitForNextFrame();
    lines = w.trace();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].shown);
    EXPECT_GE(lines[1].ns - lines[0].ns, kAlmostAPeriodNs);
    EXPECT_EQ(w.centre(), kGreen);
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

// The whole game in a 480 x 854 window on SDL's dummy video driver, driven by input script
// lines as the program's --script drives it: the window's own events are read first.
class WindowGame {
  public:
    WindowGame() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        bootLog_.setQuiet(true);
        window_ = MakeSdlBackend(system_, bootLog_, TESSERA_TEST_DATA_DIR);
        if (window_ == nullptr) {
            return;
        }
        rt_ = std::make_unique<Runtime>(*window_, system_);
        rt_->log().setQuiet(true);
        AttachSdlBackend(*window_, *rt_);
        rt_->random().forceSeed(1);  // the same decoration every run
        GameConfig config;
        config.dataDir = TESSERA_TEST_DATA_DIR;
        config.saveDir = saves_.path().string();
        game_ = std::make_unique<Game>(*rt_, config);
        InstallGame(*game_);
        rt_->start();
        sdl_ = FirstWindow();
    }
    ~WindowGame() {
        game_.reset();
        rt_.reset();
        window_.reset();
    }

    bool ready() const { return sdl_ != nullptr; }
    SDL_Window* sdl() const { return sdl_; }
    Runtime& rt() { return *rt_; }
    // Runs a script line; `each` is called after every frame it takes.
    template <typename Each>
    std::string play(const std::string& line, Each each) {
        std::string error;
        auto script = Script::Parse("walk", line + "\n", &error);
        if (!script) {
            return error;
        }
        script->setPointer(pointer_);
        for (;;) {
            FrameInput in = window_->poll(*rt_);
            Script::Step step = script->next(*rt_, *window_, in);
            pointer_ = script->pointer();
            if (step != Script::Step::Frame) {
                return step == Script::Step::Done ? "" : script->error();
            }
            rt_->runFrame(in);
            window_->present(*rt_);
            each();
        }
    }

  private:
    TempDir saves_;
    Journal bootJournal_;
    Log bootLog_{bootJournal_};
    SystemInfo system_{OsKind::Desktop, Size{480, 854}};
    std::unique_ptr<Backend> window_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    SDL_Window* sdl_ = nullptr;
    Script::Pointer pointer_;
};

// Played in the window, every frame the window shows (drawn in parts, with the last frame's
// pixels moved as the world list is dragged, drawn whole after it was covered, lost focus or
// was resized) holds the same pixels as the same frame drawn whole.
TEST(WindowRepaintTest, APlayedWalkShowsWhatAWholeRepaintShows) {
    WindowGame w;
    ASSERT_TRUE(w.ready()) << SDL_GetError();
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    std::unique_ptr<SurfaceScreen> whole;
    int frame = 0;
    int compared = 0;
    bool settling = false;
    std::string step;
    auto compare = [&] {
        if (::testing::Test::HasFailure()) {
            return;  // the first difference tells
        }
        SDL_Surface* shown = SDL_GetWindowSurface(w.sdl());
        ASSERT_NE(shown, nullptr);
        Size size{shown->w, shown->h};
        if (whole == nullptr || !(whole->size() == size)) {
            whole = std::make_unique<SurfaceScreen>(w.rt().assets(), size, log);
            ASSERT_TRUE(whole->ready()) << SDL_GetError();
            whole->canvas().setSkipsHidden(false);  // every item drawn, in order
        }
        whole->draw(w.rt().drawList(), true);
        ++compared;
        ASSERT_EQ(FirstDifference(shown, whole->surface(), "shown", "whole"), "")
            << "frame " << frame << " on " << w.rt().screenName() << " after '" << step << "'";
    };
    auto run = [&](const std::string& line) {
        step = line;
        ASSERT_EQ(w.play(line,
                         [&] {
                             ++frame;
                             if (frame % 4 == 0 && !settling) {
                                 compare();
                             }
                         }),
                  "");
    };
    // After an event that may have lost the window's pixels, the next frame is compared.
    auto event = [&](SDL_WindowEventID id) {
        Scribble(w.sdl());
        SendWindowEvent(w.sdl(), id);
        run("wait 1");
        compare();
    };

    run("wait 150");  // the title builds itself, the decoration falls
    run("down 240 571");
    run("up");
    run("wait 40");
    ASSERT_EQ(w.rt().screenName(), "world_selection");
    run("drag 240 700 240 400 30");  // the list follows the pointer, then glides on
    run("wait 30");
    event(SDL_WINDOWEVENT_EXPOSED);
    run("drag 240 600 240 900 20");
    event(SDL_WINDOWEVENT_FOCUS_LOST);
    run("wait 40");
    event(SDL_WINDOWEVENT_FOCUS_GAINED);
    run("down 240 100");  // world 0
    run("up");
    run("wait 40");
    run("down 78 136");  // level 0
    run("up");
    run("wait 80");
    ASSERT_EQ(w.rt().screenName(), "game");

    // The player resizes the window: the dummy driver takes the new size at once, and the
    // event that a desktop's window manager sends follows.
    SDL_SetWindowSize(w.sdl(), 400, 720);
    SDL_GetWindowSurface(w.sdl());
    SendWindowEvent(w.sdl(), SDL_WINDOWEVENT_SIZE_CHANGED);
    settling = true;  // pictures of the old size, scaled, until the size has held a moment
    run("wait 20");
    settling = false;
    compare();
    // A block picked up, carried over the others and the silhouette, and let go.
    std::vector<const Entity*> blocks;
    for (Entity* e : w.rt().liveEntities()) {
        if (e->typeName() == "Block") {
            blocks.push_back(e);
        }
    }
    ASSERT_GE(blocks.size(), 2u);
    double x = blocks[0]->x;
    double y = blocks[0]->y;
    run("down " + std::to_string(x) + " " + std::to_string(y));
    for (int i = 1; i <= 30; ++i) {
        double t = i / 30.0;
        double bx = x + (blocks[1]->x - x) * t;
        double by = y + (blocks[1]->y - y) * t - 200 * t * (1 - t);
        run("move " + std::to_string(bx) + " " + std::to_string(by));
    }
    run("up");
    run("wait 60");  // it flies home
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tessera
