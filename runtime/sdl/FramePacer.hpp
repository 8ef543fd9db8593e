#pragma once

#include <cstdint>

namespace tessera {

// The clock a frame pacer reads and sleeps on: SDL's performance counter in the game, a clock
// of the test's own in tests.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // A counter that only goes forward, in ticks.
    virtual std::uint64_t ticks() = 0;
    virtual std::uint64_t ticksPerSecond() = 0;
    virtual void sleepMicros(std::uint32_t us) = 0;
};

// SDL's performance counter and the system's sleep, to the microsecond.
FrameClock& SdlFrameClock();

// Paces frames to a fixed rate by sleeping until each frame's deadline (never spinning), and
// measures the time between frames.
class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond = 60, FrameClock& clock = SdlFrameClock());

    // Sleeps until the next frame's deadline, to the microsecond: frames end a period apart.
    // After a long stall it starts counting afresh.
    void wait();
    // Seconds since the previous call, within [kMinFrameTime, kMaxFrameTime]; the first call
    // gives one frame period.
    double measure();
    // True once a deadline is set: false before the first wait and after reset().
    bool pacing() const { return deadline_ != 0; }
    // Forgets the deadline and the last measure (after a modal box, for instance).
    void reset();

    static std::int64_t NowMicros();

    static constexpr double kMinFrameTime = 1.0 / 1000;
    static constexpr double kMaxFrameTime = 1.0 / 10;

  private:
    FrameClock& clock_;
    std::uint64_t period_;
    std::uint64_t deadline_ = 0;
    std::uint64_t lastMeasure_ = 0;
    double periodSeconds_;
};

}  // namespace tessera
