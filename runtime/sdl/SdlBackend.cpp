#include "runtime/sdl/SdlBackend.hpp"

#include "runtime/Journal.hpp"

namespace tessera {

std::unique_ptr<Backend> MakeSdlBackend(const SystemInfo&, Log& log) {
    log.write("This build has no window yet; run with --headless");
    return nullptr;
}

std::unique_ptr<Rasterizer> MakeSoftwareRasterizer(Log&) {
    return nullptr;
}

}  // namespace tessera
