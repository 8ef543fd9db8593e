/*
 * Each requested frame has an entry in a map, which goes from queued to running to finished and is
 * erased when the frame is handed over. Workers sleep on one condition until there is work they
 * may start; threads waiting for a result sleep on the other. One mutex guards all of this state
 * and is let go while a job runs, so painting never blocks requests.
 */
#include "runtime/sdl/PaintWorkers.hpp"

#include <algorithm>
#include <limits>

namespace tessera {

namespace {

PaintedFrame Whole(PaintWorkers::Job& job) {
    std::optional<PaintedFrame> frame = job(std::numeric_limits<double>::infinity());
    return frame ? std::move(*frame) : PaintedFrame{};
}

}  // namespace

PaintWorkers::PaintWorkers(int threads, std::size_t heldBytes) : heldBytes_(heldBytes) {
    threads_.reserve(static_cast<std::size_t>(std::max(1, threads)));
    for (int i = 0; i < std::max(1, threads); ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

PaintWorkers::~PaintWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss it. Jobs already running
        // are finished before the join; queued ones are dropped.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) {
        t.join();
    }
}

int PaintWorkers::DefaultThreads() {
    constexpr int kMost = 8;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // With 4 cores this gives 3 and with 16 it gives 8; an unknown count is reported as 0 and
    // gives 1.
    return std::clamp(cores - 1, 1, kMost);
}

void PaintWorkers::request(const Key& key, Job job, std::size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!entries_.emplace(key, Entry{State::Queued, std::move(job), {}, bytes}).second) {
            return;
        }
        queue_.push_back(key);
    }
    wake_.notify_one();
}

std::optional<PaintedFrame> PaintWorkers::claim(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    if (it->second.state == State::Queued) {
        Job job = std::move(it->second.job);
        // With the entry and its place in the queue gone before the lock is released, no worker
        // can start the same frame. It is painted here whatever the byte limit says.
        entries_.erase(it);
        std::erase(queue_, key);
        lock.unlock();
        return Whole(job);
    }
    finished_.wait(lock, [&] { return it->second.state == State::Finished; });
    PaintedFrame frame = std::move(it->second.frame);
    entries_.erase(it);
    std::erase(done_, key);
    release(frame);
    return frame;
}

bool PaintWorkers::mayStart() const {
    if (queue_.empty() || held_ >= heldBytes_) {
        return false;
    }
    // With a limit of 8 MB, 3 held and 2 running, a frame of 4 waits, as 9 is over. When nothing
    // is running the estimate is ignored, or a frame larger than the limit would never start.
    return running_ == 0 || held_ + running_ + entries_.at(queue_.front()).bytes <= heldBytes_;
}

// Called with the lock held, once a finished frame leaves. The subtraction stops at zero because
// the count is unsigned, and all workers are woken since the room may do for several frames.
void PaintWorkers::release(const PaintedFrame& frame) {
    held_ -= std::min(held_, frame.bytes());
    wake_.notify_all();
}

bool PaintWorkers::takeFinished(Key* key, PaintedFrame* frame, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_.empty()) {
        return false;
    }
    *key = done_.front();
    done_.pop_front();
    auto it = entries_.find(*key);
    *frame = std::move(it->second.frame);
    entries_.erase(it);
    release(*frame);
    return true;
}

std::size_t PaintWorkers::outstanding() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

bool PaintWorkers::withdraw(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.state != State::Queued) {
        return false;
    }
    entries_.erase(it);
    std::erase(queue_, key);
    return true;
}

void PaintWorkers::runSharedPart(std::unique_lock<std::mutex>& lock) {
    int n = shared_.next++;
    ++shared_.running;
    // The function belongs to the caller of together(), which cannot return while this part counts
    // as running.
    const std::function<void(int)>& part = *shared_.part;
    lock.unlock();
    part(n);
    lock.lock();
    // The count can fall to zero while parts are still to be handed out, so both are checked.
    if (--shared_.running == 0 && !sharedLeft()) {
        finished_.notify_all();
    }
}

void PaintWorkers::together(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) {
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // There is room for one set of parts only: a second call must not begin before this one has
    // returned.
    shared_ = Shared{&part, parts, 0, 0};
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    while (sharedLeft()) {
        runSharedPart(lock);
    }
    finished_.wait(lock, [this] { return shared_.running == 0; });
    shared_ = Shared{};
}

void PaintWorkers::later(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        later_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PaintWorkers::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock,
                   [this] { return stopping_ || sharedLeft() || mayStart() || !later_.empty(); });
        if (stopping_) {
            return;
        }
        // Shared parts go first because a thread is waiting for them, then the short jobs, then
        // frames.
        if (sharedLeft()) {
            runSharedPart(lock);
            continue;
        }
        if (!later_.empty()) {
            std::function<void()> job = std::move(later_.front());
            later_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            continue;
        }
        Key key = queue_.front();
        queue_.pop_front();
        // The reference also outlives the unlocked painting below, because claim() and withdraw()
        // leave a running entry in place.
        Entry& entry = entries_.at(key);  // map entries stay where they are
        entry.state = State::Running;
        running_ += entry.bytes;
        Job job = std::move(entry.job);
        lock.unlock();
        PaintedFrame frame = Whole(job);
        lock.lock();
        // The estimate is swapped for the real size under one lock, so mayStart() never sees the
        // frame counted twice or not at all.
        running_ -= entry.bytes;
        held_ += frame.bytes();
        entry.frame = std::move(frame);
        entry.state = State::Finished;
        done_.push_back(key);
        finished_.notify_all();
        wake_.notify_all();  // what it held in painting may let others start
    }
}

}  // namespace tessera
