// In a browser the game has one thread: the frames asked for are painted on it while the window
// takes finished frames, a band of rows at a time within the window's budget for taking them, so
// that neither many sprites nor one large one hold up a frame of the game.
#include "runtime/sdl/PaintWorkers.hpp"

#include <limits>

// The workers' threads, locks and their list of finished frames have no use with one thread.
#pragma clang diagnostic ignored "-Wunused-private-field"

namespace tessera {

PaintWorkers::PaintWorkers(int, std::size_t heldBytes) : heldBytes_(heldBytes) {}

PaintWorkers::~PaintWorkers() = default;

int PaintWorkers::DefaultThreads() {
    return 0;
}

void PaintWorkers::request(const Key& key, Job job, std::size_t bytes) {
    if (entries_.emplace(key, Entry{State::Queued, std::move(job), {}, bytes}).second) {
        queue_.push_back(key);
    }
}

// A frame needed at once: whatever is left of it is painted now.
std::optional<PaintedFrame> PaintWorkers::claim(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    Job job = std::move(it->second.job);
    entries_.erase(it);
    std::erase(queue_, key);
    std::optional<PaintedFrame> frame = job(std::numeric_limits<double>::infinity());
    if (!frame) {
        frame.emplace();
    }
    return frame;
}

bool PaintWorkers::takeFinished(Key* key, PaintedFrame* frame, double seconds) {
    if (queue_.empty()) {
        return false;
    }
    auto it = entries_.find(queue_.front());
    std::optional<PaintedFrame> painted = it->second.job(seconds);
    if (!painted) {
        return false;  // the rest of it in the next frame
    }
    *key = queue_.front();
    queue_.pop_front();
    entries_.erase(it);
    *frame = std::move(*painted);
    return true;
}

std::size_t PaintWorkers::outstanding() const {
    return entries_.size();
}

// The frame at the front may be painted in part already: claim() finishes it.
bool PaintWorkers::withdraw(const Key& key) {
    if (queue_.empty() || queue_.front() == key || entries_.erase(key) == 0) {
        return false;
    }
    std::erase(queue_, key);
    return true;
}

void PaintWorkers::together(int parts, const std::function<void(int)>& part) {
    for (int n = 0; n < parts; ++n) {
        part(n);
    }
}

void PaintWorkers::later(std::function<void()> job) {
    job();
}

void PaintWorkers::work() {}

}  // namespace tessera
