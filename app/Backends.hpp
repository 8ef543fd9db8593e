#pragma once

#include <memory>

#include "app/Options.hpp"
#include "runtime/Backend.hpp"

namespace tessera {

class Log;

// The window, or the headless backend (with a rasterizer for screenshots) for --headless.
// Null when the window cannot be opened; the log says why.
std::unique_ptr<Backend> MakeBackend(const Options& options, const SystemInfo& system, Log& log);

// Connects a backend to the runtime it serves, once both exist.
void AttachBackend(Backend& backend, Runtime& rt);

}  // namespace tessera
