// The anchor that the window is measured against: the least an SDL program with a window costs.
// A resizable window, SDL's software renderer, a clear and a present every frame, paced to 60
// frames per second with SDL_Delay. It runs until it is closed or sent SIGTERM.
//
//   bare_loop [--size WxH] [--seconds S]
//
// With TESSERA_FRAME_TRACE=FILE it writes the same frame trace as the game's window: one line a
// frame, "<steady clock ns> bare 1".
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    int width = 480;
    int height = 854;
    double seconds = 0;  // 0: until closed
};

bool ParseOptions(int argc, char** argv, Options* out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &out->width, &out->height) != 2 ||
                out->width <= 0 || out->height <= 0) {
                return false;
            }
        } else if (arg == "--seconds" && i + 1 < argc) {
            out->seconds = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

long long SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::FILE* OpenFrameTrace() {
    const char* path = std::getenv("TESSERA_FRAME_TRACE");
    return path != nullptr && *path != '\0' ? std::fopen(path, "w") : nullptr;
}

// Clears and presents a frame at a time, 60 a second, until the window is closed or the time
// is up.
void RunFrames(SDL_Renderer* renderer, const Options& options, std::FILE* trace) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / 60;
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 deadline = start;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (e.type == SDL_QUIT) {
                running = false;
            }
        }
        SDL_SetRenderDrawColor(renderer, 234, 251, 252, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (trace != nullptr) {
            std::fprintf(trace, "%lld bare 1\n", SteadyNanos());
            std::fflush(trace);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (options.seconds > 0 && now - start > options.seconds * frequency) {
            break;
        }
        deadline += period;
        if (now < deadline) {
            SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
        } else if (now - deadline > period) {
            deadline = now;  // far behind: do not rush to catch up
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: bare_loop [--size WxH] [--seconds S]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_loop: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    std::FILE* trace = OpenFrameTrace();
    RunFrames(renderer, options, trace);
    if (trace != nullptr) {
        std::fclose(trace);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
