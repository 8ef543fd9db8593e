#pragma once

#include <cstdint>

namespace tessera {

// Paces frames to a fixed rate by sleeping until each frame's deadline (never spinning), and
// measures the time between frames.
class FramePacer {
  public:
    explicit FramePacer(int framesPerSecond = 60);

    // Sleeps until the next frame's deadline. After a long stall it starts counting afresh.
    void wait();
    // Seconds since the previous call, within [kMinFrameTime, kMaxFrameTime]; the first call
    // gives one frame period.
    double measure();
    // Forgets the deadline and the last measure (after a modal box, for instance).
    void reset();

    static std::int64_t NowMicros();

    static constexpr double kMinFrameTime = 1.0 / 1000;
    static constexpr double kMaxFrameTime = 1.0 / 10;

  private:
    std::uint64_t period_;
    std::uint64_t deadline_ = 0;
    std::uint64_t lastMeasure_ = 0;
    double periodSeconds_;
};

}  // namespace tessera
