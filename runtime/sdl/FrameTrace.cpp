/*
 * Writes one timestamped line a frame to a file named by the environment; the open file itself is
 * the on switch.
 */
#include "runtime/sdl/FrameTrace.hpp"

#include <chrono>
#include <cstdlib>

namespace tessera {

FrameTrace::FrameTrace() {
    const char* path = std::getenv("TESSERA_FRAME_TRACE");
    if (path != nullptr && *path != '\0') {
        // Overwrites an earlier trace. If opening fails, the pointer stays null and tracing stays
        // off.
        file_ = std::fopen(path, "w");
    }
}

FrameTrace::~FrameTrace() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void FrameTrace::record(const std::string& screen, bool presented) {
    if (file_ == nullptr) {
        return;
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(file_, "%lld %s %d\n", ns, screen.empty() ? "-" : screen.c_str(),
                 presented ? 1 : 0);
    std::fflush(file_);  // read while the game runs
}

}  // namespace tessera
