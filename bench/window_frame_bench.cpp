// A window's frame as the game runs it between two sleeps: the runtime's frame and the window
// canvas's draw into a surface of the window's format (SDL's software renderer), on the main
// menu and on the largest level, still. With cold:1 the processor's caches are emptied between
// frames, as other programs empty them while the window sleeps to its next frame: what a frame
// costs there is mostly the memory it touches.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Scratch.hpp"
#include "core/Game.hpp"
#include "core/Screens.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SdlCanvas.hpp"
#include "startup/Install.hpp"

namespace {

using namespace tessera;
namespace fs = std::filesystem;
using bench::Scratch;

// Larger than the last-level cache of the machines this runs on.
class CacheSweeper {
  public:
    CacheSweeper() : bytes_(48u << 20) {}
    void sweep() {
        for (std::size_t i = 0; i < bytes_.size(); i += 64) {
            bytes_[i] = static_cast<char>(bytes_[i] + 1);
        }
        benchmark::ClobberMemory();
    }

  private:
    std::vector<char> bytes_;
};

struct Window {
    explicit Window(std::optional<std::pair<int, int>> level)
        : backend(Size{480, 854}), rt(backend, SystemInfo{}) {
        rt.log().setQuiet(true);
        GameConfig config;
        config.dataDir = TESSERA_BENCH_DATA_DIR;
        config.saveDir = saves.path().string();
        config.startLevel = level;
        game = std::make_unique<Game>(rt, config);
        InstallGame(*game);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 854, 32, SDL_PIXELFORMAT_RGB888);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer != nullptr) {
            canvas = std::make_unique<SdlCanvas>(renderer, rt.assets(), rt.log(), FontFolders({}),
                                                 SDL_PIXELFORMAT_RGB888);
            canvas->setOutputSurface([this] { return surface; });
        }
        rt.start();
    }
    ~Window() {
        canvas.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ready() const { return canvas != nullptr; }
    void frame() {
        rt.runFrame(FrameInput{});
        canvas->draw(rt.drawList(), Size{480, 854});
        SDL_RenderFlush(renderer);
    }

    Scratch saves;
    HeadlessBackend backend;
    Runtime rt;
    std::unique_ptr<Game> game;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
};

void Frames(benchmark::State& state, std::optional<std::pair<int, int>> level, const char* screen) {
    Window w(level);
    if (!w.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < 600 && w.rt.screenName() != screen; ++i) {
        w.frame();
    }
    // A minute on the screen: the title's animation is over, and as many images fall as will.
    for (int i = 0; i < 3600; ++i) {
        w.frame();
    }
    bool cold = state.range(0) != 0;
    CacheSweeper sweeper;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            sweeper.sweep();
            state.ResumeTiming();
        }
        w.frame();
    }
}

void BM_MainMenuFrame(benchmark::State& state) {
    Frames(state, std::nullopt, kMainMenuScreen);
}
BENCHMARK(BM_MainMenuFrame)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600);

void BM_LargestLevelStillFrame(benchmark::State& state) {
    Frames(state, std::make_pair(5, 21), kGameScreen);
}
BENCHMARK(BM_LargestLevelStillFrame)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
