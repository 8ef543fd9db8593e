/*
 * Turns clock ticks into frame deadlines and frame times. wait() and measure() each keep their own
 * last tick, so neither depends on the other being called; zero means not started, and reset()
 * restores that. NowMicros() reads SDL's counter directly, whichever clock the pacer was given.
 */
#include "runtime/sdl/FramePacer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tessera {

namespace {

class SdlClock final : public FrameClock {
  public:
    std::uint64_t ticks() override { return SDL_GetPerformanceCounter(); }
    std::uint64_t ticksPerSecond() override { return SDL_GetPerformanceFrequency(); }
    // SDL_Delay sleeps whole milliseconds: a frame would end anywhere in the millisecond before
    // its deadline.
    void sleepMicros(std::uint32_t us) override {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
};

}  // namespace

FrameClock& SdlFrameClock() {
    static SdlClock clock;
    return clock;
}

// Keeps a reference to the clock, which must outlive the pacer; a rate of zero would divide by
// zero.
FramePacer::FramePacer(int framesPerSecond, FrameClock& clock)
    : clock_(clock),
      period_(clock.ticksPerSecond() / static_cast<std::uint64_t>(framesPerSecond)),
      periodSeconds_(1.0 / framesPerSecond) {}

std::int64_t FramePacer::NowMicros() {
    std::uint64_t count = SDL_GetPerformanceCounter();
    std::uint64_t freq = SDL_GetPerformanceFrequency();
    // Splitting off whole seconds keeps the multiplication from overflowing: count 25 at frequency
    // 10 gives 2000000 + 500000.
    return static_cast<std::int64_t>(count / freq * 1000000 + count % freq * 1000000 / freq);
}

void FramePacer::wait() {
    std::uint64_t now = clock_.ticks();
    // Steps from the old deadline, not from now, so oversleeping does not add up.
    deadline_ = deadline_ == 0 ? now + period_ : deadline_ + period_;
    if (now >= deadline_) {
        if (now - deadline_ > period_) {
            deadline_ = now;  // far behind: do not rush to catch up
        }
        return;
    }
    std::uint64_t us = (deadline_ - now) * 1000000 / clock_.ticksPerSecond();
    if (us > 0) {
        clock_.sleepMicros(static_cast<std::uint32_t>(us));
    }
}

double FramePacer::measure() {
    std::uint64_t now = clock_.ticks();
    double seconds = periodSeconds_;
    if (lastMeasure_ != 0) {
        seconds =
            static_cast<double>(now - lastMeasure_) / static_cast<double>(clock_.ticksPerSecond());
    }
    lastMeasure_ = now;
    // A half-second stall is reported as 0.1.
    return std::clamp(seconds, kMinFrameTime, kMaxFrameTime);
}

void FramePacer::reset() {
    deadline_ = 0;
    lastMeasure_ = 0;
}

}  // namespace tessera
