// In a browser the game has one thread: the frames asked for are painted on it, one each time
// a finished frame is taken, so that the window's budget for taking them each frame spreads the
// painting over frames.
#include "runtime/sdl/PaintWorkers.hpp"

// The workers' threads, locks and their list of finished frames have no use with one thread.
#pragma clang diagnostic ignored "-Wunused-private-field"

namespace tessera {

PaintWorkers::PaintWorkers(int, std::size_t heldBytes) : heldBytes_(heldBytes) {}

PaintWorkers::~PaintWorkers() = default;

int PaintWorkers::DefaultThreads() {
    return 0;
}

void PaintWorkers::request(const Key& key, Job job) {
    if (entries_.emplace(key, Entry{State::Queued, std::move(job), {}}).second) {
        queue_.push_back(key);
    }
}

std::optional<PaintedFrame> PaintWorkers::claim(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    Job job = std::move(it->second.job);
    entries_.erase(it);
    std::erase(queue_, key);
    return job();
}

bool PaintWorkers::takeFinished(Key* key, PaintedFrame* frame) {
    if (queue_.empty()) {
        return false;
    }
    *key = queue_.front();
    queue_.pop_front();
    auto it = entries_.find(*key);
    Job job = std::move(it->second.job);
    entries_.erase(it);
    *frame = job();
    return true;
}

std::size_t PaintWorkers::outstanding() const {
    return entries_.size();
}

void PaintWorkers::work() {}

}  // namespace tessera
