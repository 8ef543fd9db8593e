#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "runtime/sdl/PaintWorkers.hpp"

namespace tessera {
namespace {

// A frame that tells which job painted it.
PaintedFrame Frame(int tag) {
    PaintedFrame f;
    f.width = tag;
    return f;
}

PaintWorkers::Key KeyOf(int sprite) {
    return PaintWorkers::Key{sprite, 0, 64, true};
}

// Asks for frame 1 and returns once the only worker is busy painting it; it finishes only when
// `gate` is opened.
void HoldTheWorkerOnFrameOne(PaintWorkers& workers, std::promise<void>& gate,
                             std::atomic<int>& painted) {
    auto started = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate.get_future().share();
    workers.request(KeyOf(1), [&painted, started, open](double) {
        started->set_value();
        open.wait();
        ++painted;
        return Frame(1);
    });
    started->get_future().wait();
}

// Opens the gate from another thread after a while.
std::thread OpenLater(std::promise<void>& gate, std::chrono::milliseconds after) {
    return std::thread([&gate, after] {
        std::this_thread::sleep_for(after);
        gate.set_value();
    });
}

// Every frame asked for comes back once: claimed while still queued (painted by the caller),
// claimed while a worker paints it (waited for), or taken once finished; asking again for a
// frame not yet taken paints nothing more.
TEST(PaintWorkersTest, EveryFrameAskedForComesBackOnce) {
    PaintWorkers workers(1);
    std::atomic<int> painted{0};
    std::promise<void> gate;
    HoldTheWorkerOnFrameOne(workers, gate, painted);
    workers.request(KeyOf(2), [&](double) {
        ++painted;
        return Frame(2);
    });
    workers.request(KeyOf(2), [&](double) {
        ADD_FAILURE() << "a frame already asked for is not painted again";
        return Frame(0);
    });
    EXPECT_EQ(workers.outstanding(), 2u);

    std::optional<PaintedFrame> queued = workers.claim(KeyOf(2));
    ASSERT_TRUE(queued.has_value());
    EXPECT_EQ(queued->width, 2);
    std::thread opener = OpenLater(gate, std::chrono::milliseconds(20));
    std::optional<PaintedFrame> running = workers.claim(KeyOf(1));
    opener.join();
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->width, 1);
    EXPECT_FALSE(workers.claim(KeyOf(1)).has_value()) << "handed back already";
    EXPECT_FALSE(workers.claim(KeyOf(9)).has_value()) << "never asked for";

    for (int sprite = 3; sprite <= 6; ++sprite) {
        workers.request(KeyOf(sprite), [&painted, sprite](double) {
            ++painted;
            return Frame(sprite);
        });
    }
    std::vector<int> taken;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    PaintWorkers::Key key;
    PaintedFrame frame;
    while (taken.size() < 4 && std::chrono::steady_clock::now() < deadline) {
        if (workers.takeFinished(&key, &frame, 0.01)) {
            EXPECT_EQ(std::get<0>(key), frame.width);
            taken.push_back(frame.width);
        } else {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(taken, (std::vector<int>{3, 4, 5, 6})) << "oldest first";
    EXPECT_EQ(painted, 6);
    EXPECT_EQ(workers.outstanding(), 0u);
}

// Finished frames not yet taken hold back the workers once they pass the bytes allowed: the
// next queued frame is left to the game's thread, until a finished one is taken.
TEST(PaintWorkersTest, FinishedFramesNotTakenHoldBackTheWorkers) {
    PaintWorkers workers(1, 1000);
    std::promise<void> finished;
    workers.request(KeyOf(1), [&finished](double) {
        PaintedFrame f = Frame(1);
        std::vector<Uint32> noise(1000);
        for (std::size_t i = 0; i < noise.size(); ++i) {
            noise[i] = static_cast<Uint32>(i);
        }
        f.pixels = PixelRuns(noise);  // 4000 bytes and more, past what is allowed
        finished.set_value();
        return f;
    });
    auto ranOn = std::make_shared<std::thread::id>();
    workers.request(KeyOf(2), [ranOn](double) {
        *ranOn = std::this_thread::get_id();
        return Frame(2);
    });
    finished.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(workers.claim(KeyOf(2)).has_value());
    EXPECT_EQ(*ranOn, std::this_thread::get_id()) << "the worker waited with frame 1 untaken";

    PaintWorkers::Key key;
    PaintedFrame frame;
    ASSERT_TRUE(workers.takeFinished(&key, &frame, 0.01));
    EXPECT_EQ(frame.width, 1);
    workers.request(KeyOf(3), [ranOn](double) {
        *ranOn = std::this_thread::get_id();
        return Frame(3);
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!workers.takeFinished(&key, &frame, 0.01) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(frame.width, 3);
    EXPECT_NE(*ranOn, std::this_thread::get_id()) << "painted by the worker again";
}

// A frame being painted counts what it takes: a second worker does not start another that
// would pass the bytes allowed, which is left to the game's thread.
TEST(PaintWorkersTest, FramesBeingPaintedHoldBackTheOtherWorkers) {
    PaintWorkers workers(2, 1000);
    std::promise<void> started;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    workers.request(
        KeyOf(1),
        [&started, open](double) -> std::optional<PaintedFrame> {
            started.set_value();
            open.wait();
            return Frame(1);
        },
        900);
    started.get_future().wait();
    auto ranOn = std::make_shared<std::thread::id>();
    workers.request(
        KeyOf(2),
        [ranOn](double) -> std::optional<PaintedFrame> {
            *ranOn = std::this_thread::get_id();
            return Frame(2);
        },
        200);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(workers.claim(KeyOf(2)).has_value());
    EXPECT_EQ(*ranOn, std::this_thread::get_id()) << "the idle worker waited";
    gate.set_value();
    EXPECT_TRUE(workers.claim(KeyOf(1)).has_value());
}

// Parts run together are each run once, by the free workers and by the caller side by side
// (a worker busy with a frame finishes it first), and the call returns once all are done.
TEST(PaintWorkersTest, PartsRunTogetherOnceEachBesideTheCaller) {
    PaintWorkers workers(3);
    std::atomic<int> painted{0};
    std::promise<void> gate;
    HoldTheWorkerOnFrameOne(workers, gate, painted);
    constexpr int kParts = 40;
    std::vector<std::atomic<int>> runs(kParts);
    std::vector<std::thread::id> ranOn(kParts);
    workers.together(kParts, [&](int part) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ranOn[static_cast<std::size_t>(part)] = std::this_thread::get_id();
        ++runs[static_cast<std::size_t>(part)];
    });
    std::set<std::thread::id> threads(ranOn.begin(), ranOn.end());
    for (const std::atomic<int>& r : runs) {
        EXPECT_EQ(r, 1);
    }
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 1u) << "the caller takes parts too";
    EXPECT_GE(threads.size(), 2u) << "and free workers beside it";
    EXPECT_LE(threads.size(), 3u) << "the busy worker took none";
    EXPECT_EQ(painted, 0);
    gate.set_value();
    EXPECT_TRUE(workers.claim(KeyOf(1)).has_value());
    workers.together(0, [](int) { ADD_FAILURE() << "no parts, nothing run"; });
}

// A frame that no worker has started can be taken back unpainted; one being painted cannot.
TEST(PaintWorkersTest, OnlyAFrameNotStartedIsWithdrawn) {
    PaintWorkers workers(1);
    std::atomic<int> painted{0};
    std::promise<void> gate;
    HoldTheWorkerOnFrameOne(workers, gate, painted);
    workers.request(KeyOf(2), [&](double) {
        ADD_FAILURE() << "a withdrawn frame is not painted";
        return Frame(2);
    });
    EXPECT_TRUE(workers.withdraw(KeyOf(2)));
    EXPECT_FALSE(workers.withdraw(KeyOf(2))) << "withdrawn already";
    EXPECT_FALSE(workers.withdraw(KeyOf(1))) << "being painted";
    EXPECT_FALSE(workers.withdraw(KeyOf(9))) << "never asked for";
    gate.set_value();
    std::optional<PaintedFrame> running = workers.claim(KeyOf(1));
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->width, 1);
    EXPECT_EQ(workers.outstanding(), 0u);
}

// A job for later runs on the next free worker, before the frames queued, and not on the
// caller's thread.
TEST(PaintWorkersTest, AJobForLaterRunsOnTheNextFreeWorkerFirst) {
    PaintWorkers workers(1);
    std::atomic<int> painted{0};
    std::promise<void> gate;
    HoldTheWorkerOnFrameOne(workers, gate, painted);
    std::vector<std::string> order;
    std::mutex orderLock;
    auto note = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(orderLock);
        order.push_back(what);
    };
    workers.request(KeyOf(2), [&](double) {
        note("frame");
        return Frame(2);
    });
    std::promise<std::thread::id> ranOn;
    workers.later([&] {
        note("later");
        ranOn.set_value(std::this_thread::get_id());
    });
    gate.set_value();
    std::future<std::thread::id> job = ranOn.get_future();
    ASSERT_EQ(job.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NE(job.get(), std::this_thread::get_id());
    ASSERT_TRUE(workers.claim(KeyOf(2)).has_value());
    std::lock_guard<std::mutex> lock(orderLock);
    EXPECT_EQ(order, (std::vector<std::string>{"later", "frame"}));
}

// Workers that stop with frames still queued leave them unpainted.
TEST(PaintWorkersTest, StoppingLeavesQueuedFramesUnpainted) {
    std::atomic<int> painted{0};
    std::promise<void> gate;
    std::thread opener;
    {
        PaintWorkers workers(1);
        HoldTheWorkerOnFrameOne(workers, gate, painted);
        for (int sprite = 2; sprite < 50; ++sprite) {
            workers.request(KeyOf(sprite), [&painted](double) {
                ++painted;
                return Frame(0);
            });
        }
        // The game quits while the worker is still busy with the first frame.
        opener = OpenLater(gate, std::chrono::milliseconds(50));
    }
    opener.join();
    EXPECT_LT(painted, 49);
}

}  // namespace
}  // namespace tessera
