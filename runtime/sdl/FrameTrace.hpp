#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tessera {

// The parts of a window frame, in the order a frame runs them.
enum class FramePhase {
    Input,   // the window's events read, the pointer and keys turned into the frame's input
    Update,  // the input script's step and the game's frame
    Draw,    // the draw list turned into the renderer's queue of fills and copies
    Flush,   // the renderer carrying out its queue (the software renderer paints here)
    Wait,    // asleep until the frame's deadline
    Send,    // the new pixels sent to the screen
    Count,
};

// The window's frame trace for the measuring scripts of bench/: with TESSERA_FRAME_TRACE=FILE in
// the environment, one line a frame, "<steady clock ns> <screen> <1 if new pixels were shown,
// else 0>", then the microseconds the frame spent in each phase as name=value ("input=12
// update=40 draw=25 flush=300 wait=15000 send=120"). Without it, it does nothing.
class FrameTrace {
  public:
    FrameTrace();
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool on() const { return file_ != nullptr; }
    // Counts the time since the last mark (or the last line) as the given phase.
    void mark(FramePhase phase);
    // Writes the frame's line, stamped now, and starts the next frame's phases.
    void record(const std::string& screen, bool presented);

  private:
    std::FILE* file_ = nullptr;
    std::int64_t lastMark_ = 0;
    std::array<std::int64_t, static_cast<std::size_t>(FramePhase::Count)> phases_{};
};

}  // namespace tessera
