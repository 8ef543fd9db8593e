#include "app/Backends.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/SdlBackend.hpp"

namespace tessera {

std::unique_ptr<Backend> MakeBackend(const Options& options, const SystemInfo& system, Log& log) {
    if (!options.headless) {
        return MakeSdlBackend(system, log);
    }
    auto headless = std::make_unique<HeadlessBackend>(system.display);
    headless->setRasterizer(MakeSoftwareRasterizer(log));
    return headless;
}

void AttachBackend(Backend& backend, Runtime& rt) {
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&backend)) {
        headless->setLog(&rt.log());
        headless->setRuntime(&rt);
    }
}

}  // namespace tessera
