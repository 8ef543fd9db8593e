#pragma once

#include <cstdio>
#include <string>

namespace tessera {

// The window's frame trace for the measuring scripts of bench/: with TESSERA_FRAME_TRACE=FILE in
// the environment, one line a frame, "<steady clock ns> <screen> <1 if new pixels were shown,
// else 0>". Without it, it does nothing.
class FrameTrace {
  public:
    FrameTrace();
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool on() const { return file_ != nullptr; }
    void record(const std::string& screen, bool presented);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace tessera
