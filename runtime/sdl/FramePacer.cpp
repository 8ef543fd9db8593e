#include "runtime/sdl/FramePacer.hpp"

#include <SDL.h>

#include <algorithm>

namespace tessera {

FramePacer::FramePacer(int framesPerSecond)
    : period_(SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(framesPerSecond)),
      periodSeconds_(1.0 / framesPerSecond) {}

std::int64_t FramePacer::NowMicros() {
    std::uint64_t count = SDL_GetPerformanceCounter();
    std::uint64_t freq = SDL_GetPerformanceFrequency();
    return static_cast<std::int64_t>(count / freq * 1000000 + count % freq * 1000000 / freq);
}

void FramePacer::wait() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    deadline_ = deadline_ == 0 ? now + period_ : deadline_ + period_;
    if (now >= deadline_) {
        if (now - deadline_ > period_) {
            deadline_ = now;  // far behind: do not rush to catch up
        }
        return;
    }
    std::uint64_t ms = (deadline_ - now) * 1000 / SDL_GetPerformanceFrequency();
    if (ms > 0) {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

double FramePacer::measure() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = periodSeconds_;
    if (lastMeasure_ != 0) {
        seconds = static_cast<double>(now - lastMeasure_) /
                  static_cast<double>(SDL_GetPerformanceFrequency());
    }
    lastMeasure_ = now;
    return std::clamp(seconds, kMinFrameTime, kMaxFrameTime);
}

void FramePacer::reset() {
    deadline_ = 0;
    lastMeasure_ = 0;
}

}  // namespace tessera
