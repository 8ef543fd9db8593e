#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "runtime/Types.hpp"
#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {

// Paints sprite frames on worker threads while the game goes on. The thread that owns the
// textures takes the finished frames back, or claims one it needs at once: painted there if no
// worker has started it yet, waited for if one has.
class PaintWorkers {
  public:
    using Key = std::tuple<SpriteId, int, int, bool>;  // sprite, frame, scale key, anti-aliasing
    // Paints for about the seconds given (all of the frame when they are infinite): the frame
    // once it is painted, nothing while some of it is left for the next call.
    using Job = std::function<std::optional<PaintedFrame>(double seconds)>;

    // The frames being painted and the finished ones waiting to be taken hold at most about
    // `heldBytes` of pixels: past that the workers wait (one always paints), so that painting
    // ahead never holds much more memory than the pictures kept.
    explicit PaintWorkers(int threads, std::size_t heldBytes = kHeldBytes);
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    // Queues a frame to paint, which takes about `bytes` while it is painted; nothing when the
    // key is already queued, being painted or waiting to be taken.
    void request(const Key& key, Job job, std::size_t bytes = 0);
    // The frame of a key that was requested and not yet taken; nothing otherwise.
    std::optional<PaintedFrame> claim(const Key& key);
    // Takes one finished frame, oldest first; false when none is finished. Where the frames are
    // painted by the thread that takes them (a browser's page), this paints the oldest for
    // about `seconds`, and it is finished when its last rows are.
    bool takeFinished(Key* key, PaintedFrame* frame, double seconds);
    // Frames requested and not yet taken.
    std::size_t outstanding() const;
    // Takes back a frame that was requested and that no worker has started: true when it was
    // queued (nothing of it was painted), false when it was not asked for, is being painted or
    // is finished (claim() gives it then).
    bool withdraw(const Key& key);
    // Runs part(0) ... part(parts - 1) on this thread and on the workers that are free, each
    // part once, and returns once all are done: one picture needed at once is painted in
    // bands side by side. Parts are handed out in order; a worker busy with a frame finishes it
    // first.
    void together(int parts, const std::function<void(int part)>& part);
    // Runs `job` on the next free worker, before the frames queued: short work that need not
    // hold up the caller. Jobs not started when the workers stop are dropped.
    void later(std::function<void()> job);
    // The threads that paint beside the game's (none where the game has one thread).
    int threads() const { return static_cast<int>(threads_.size()); }

    // One thread a core, leaving one to the game; at least one.
    static int DefaultThreads();

    static constexpr std::size_t kHeldBytes = 8u << 20;

  private:
    enum class State { Queued, Running, Finished };
    struct Entry {
        State state = State::Queued;
        Job job;
        PaintedFrame frame;
        std::size_t bytes = 0;  // while it is painted
    };

    // Parts being run together (see together()).
    struct Shared {
        const std::function<void(int)>* part = nullptr;
        int parts = 0;
        int next = 0;     // the first part not handed out
        int running = 0;  // parts handed out and not yet done
    };

    void work();
    bool mayStart() const;
    bool sharedLeft() const { return shared_.next < shared_.parts; }
    // Runs the next part of the shared work; called and left with the lock held.
    void runSharedPart(std::unique_lock<std::mutex>& lock);
    void release(const PaintedFrame& frame);

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // a frame queued or taken, or the workers are to stop
    std::condition_variable finished_;  // a frame finished
    std::map<Key, Entry> entries_;
    std::deque<Key> queue_;
    std::deque<Key> done_;
    std::deque<std::function<void()>> later_;
    std::size_t heldBytes_;
    std::size_t held_ = 0;     // bytes of the finished frames not yet taken
    std::size_t running_ = 0;  // bytes of the frames being painted
    Shared shared_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace tessera
