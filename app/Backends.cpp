#include "app/Backends.hpp"

#include <thread>

#include "app/Paths.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/Letterbox.hpp"
#include "runtime/sdl/PictureAhead.hpp"
#include "runtime/sdl/SdlBackend.hpp"
#include "startup/LoadingAhead.hpp"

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
    // The options are not passed in here, so the backend's own type tells which kind was made.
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

PaintedAhead PaintLoadingLogoAhead(const Options& options, const SystemInfo& system) {
    if (options.headless) {
        return {};
    }
    LoadingLogoAhead ahead = LoadingLogoFor(system);
    if (!ahead.logo.paint || ahead.logo.width <= 0 || ahead.logo.height <= 0 ||
        ahead.window.width <= 0 || ahead.port.width <= 0 || ahead.port.height <= 0) {
        return {};
    }
    // As the window draws it in its first frame: at the scale that fits the port space into
    // the window (a window that the monitor makes smaller draws it otherwise, and paints it
    // itself); vector sprites smooth only once the game asks for it.
    double scale = Letterbox::Fit(ahead.port, ahead.window).scale;
    return PaintedAhead{
        std::make_shared<PictureAhead>(ahead.logo, 0, scale, !ahead.logo.vector, ahead.artVersion),
        ahead.port};
}

void OfferToBackend(Backend& backend, PaintedAhead ahead) {
    OfferSdlPicture(backend, std::move(ahead.picture), ahead.port);
}

bool SavesInBackground(const Options& options) {
    return !options.headless;
}

}  // namespace tessera
