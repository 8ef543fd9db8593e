#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/sdl/FramePacer.hpp"

namespace tessera {
namespace {

// A clock in microseconds that moves only when the pacer sleeps or the test does work.
class TestClock final : public FrameClock {
  public:
    std::uint64_t ticks() override { return now; }
    std::uint64_t ticksPerSecond() override { return 1000000; }
    void sleepMicros(std::uint32_t us) override {
        sleeps.push_back(us);
        now += us;
    }
    void work(double seconds) { now += static_cast<std::uint64_t>(seconds * 1e6); }

    std::uint64_t now = 5000000;  // the counter does not start at 0
    std::vector<std::uint32_t> sleeps;
};

double Seconds(std::uint64_t ticks) {
    return static_cast<double>(ticks) / 1e6;
}

// Whatever each frame costs below one period, every frame ends on its deadline, a period after
// the one before (to the microsecond), and a second of frames takes a second: no drift.
TEST(FramePacer, EndsEveryFrameOnItsDeadlineWhateverItCosts) {
    for (double cost : {0.0, 0.0004, 0.004, 0.012, 0.016}) {
        TestClock clock;
        FramePacer pacer(60, clock);
        pacer.wait();  // the first deadline is one period after the first wait
        std::uint64_t start = clock.now;
        std::uint64_t last = clock.now;
        for (int frame = 0; frame < 60; ++frame) {
            clock.work(cost);
            pacer.wait();
            ASSERT_NEAR(Seconds(clock.now - last), 1.0 / 60, 1e-6) << "frame cost " << cost;
            last = clock.now;
        }
        EXPECT_NEAR(Seconds(clock.now - start), 1.0, 1e-4) << "frame cost " << cost;
    }
}

// A frame that overruns by more than a period is not caught up by a burst of frames that do
// not sleep: the pacer starts counting afresh from the stall.
TEST(FramePacer, AfterAStallItStartsAfreshInsteadOfRushing) {
    TestClock clock;
    FramePacer pacer(60, clock);
    pacer.wait();
    clock.work(0.5);
    clock.sleeps.clear();
    pacer.wait();
    EXPECT_TRUE(clock.sleeps.empty()) << "no sleep right after the stall";
    pacer.wait();
    ASSERT_EQ(clock.sleeps.size(), 1u) << "the next frame is paced again";
    EXPECT_EQ(clock.sleeps[0], 16666u);
}

// The frame time the game steps by: one period at first and after a reset, then the time
// between calls, kept within [1 ms, 100 ms].
TEST(FramePacer, MeasuresFrameTimesWithinBounds) {
    TestClock clock;
    FramePacer pacer(60, clock);
    EXPECT_DOUBLE_EQ(pacer.measure(), 1.0 / 60);
    const double cases[][2] = {
        {0.020, 0.020}, {0.0001, FramePacer::kMinFrameTime}, {2.0, FramePacer::kMaxFrameTime}};
    for (const auto& c : cases) {
        clock.work(c[0]);
        EXPECT_NEAR(pacer.measure(), c[1], 1e-9) << "after " << c[0] << " s";
    }
    clock.work(0.05);
    pacer.reset();
    EXPECT_DOUBLE_EQ(pacer.measure(), 1.0 / 60);
}

}  // namespace
}  // namespace tessera
