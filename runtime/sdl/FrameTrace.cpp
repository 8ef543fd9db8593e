/*
 * Keeps a running clock mark and charges the time since it to whichever phase mark() is given,
 * then record() writes the sums as one line and clears them for the next frame. Everything hangs
 * on the file opened in the constructor: without it, both return before reading the clock.
 */
#include "runtime/sdl/FrameTrace.hpp"

#include <chrono>
#include <cstdlib>

namespace tessera {

namespace {

constexpr std::array<const char*, static_cast<std::size_t>(FramePhase::Count)> kPhaseNames = {
    "input", "update", "draw", "flush", "wait", "send"};

std::int64_t SteadyNanos() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

}  // namespace

FrameTrace::FrameTrace() {
    const char* path = std::getenv("TESSERA_FRAME_TRACE");
    if (path != nullptr && *path != '\0') {
        file_ = std::fopen(path, "w");
        // The first mark() measures from here, not from the clock's own zero.
        lastMark_ = SteadyNanos();
    }
}

FrameTrace::~FrameTrace() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void FrameTrace::mark(FramePhase phase) {
    if (file_ == nullptr) {
        return;
    }
    std::int64_t now = SteadyNanos();
    phases_[static_cast<std::size_t>(phase)] += now - lastMark_;
    lastMark_ = now;
}

void FrameTrace::record(const std::string& screen, bool presented) {
    if (file_ == nullptr) {
        return;
    }
    std::int64_t now = SteadyNanos();
    std::fprintf(file_, "%lld %s %d", static_cast<long long>(now),
                 screen.empty() ? "-" : screen.c_str(), presented ? 1 : 0);
    for (std::size_t i = 0; i < phases_.size(); ++i) {
        // Nanoseconds are cut down to whole microseconds: 12999 is written as 12.
        std::fprintf(file_, " %s=%lld", kPhaseNames[i], static_cast<long long>(phases_[i] / 1000));
    }
    std::fputc('\n', file_);
    std::fflush(file_);  // read while the game runs
    phases_.fill(0);
    // Time between the last mark() and this call is in no phase; writing the line counts towards
    // the next frame's first marked phase.
    lastMark_ = now;
}

}  // namespace tessera
