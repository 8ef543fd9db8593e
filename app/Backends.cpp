#include "app/Backends.hpp"

#include <thread>

#include "app/Paths.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/SdlBackend.hpp"

namespace tessera {

std::unique_ptr<Backend> MakeBackend(const Options& options, const SystemInfo& system, Log& log) {
    // Fonts may ship beside the content files.
    std::string dataDir = ResolveDataDir(options.dataDir, nullptr);
    if (!options.headless) {
        return MakeSdlBackend(system, log, dataDir);
    }
    auto headless = std::make_unique<HeadlessBackend>(system.display);
    headless->setRasterizer(MakeSoftwareRasterizer(log, dataDir));
    return headless;
}

void AttachBackend(Backend& backend, Runtime& rt) {
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&backend)) {
        headless->setLog(&rt.log());
        return;
    }
    AttachSdlBackend(backend, rt);
}

std::optional<std::string> CheckWhileTheWindowSystemStarts(
    const Options& options, const std::function<std::optional<std::string>()>& check) {
    if (options.headless) {
        return check();
    }
    std::optional<std::string> why;
    std::thread checking([&] { why = check(); });
    bool started = StartSdlVideo();
    checking.join();
    if (why && started) {
        StopSdlVideo();
    }
    return why;
}

bool SavesInBackground(const Options& options) {
    return !options.headless;
}

}  // namespace tessera
