#pragma once

#include <memory>

#include "runtime/Backend.hpp"

namespace tessera {

class Log;

// The desktop window. Returns null (and says why in the log) when no window can be opened.
std::unique_ptr<Backend> MakeSdlBackend(const SystemInfo& system, Log& log);

// SDL's software renderer on a surface: screenshots and sprite sheets with no display at all.
std::unique_ptr<Rasterizer> MakeSoftwareRasterizer(Log& log);

}  // namespace tessera
