// In a browser the game always has its window (the page's canvas): there is no headless run.
#include "app/Backends.hpp"

#include "app/Paths.hpp"
#include "runtime/sdl/SdlBackend.hpp"

namespace tessera {

std::unique_ptr<Backend> MakeBackend(const Options& options, const SystemInfo& system, Log& log) {
    return MakeSdlBackend(system, log, ResolveDataDir(options.dataDir, nullptr));
}

void AttachBackend(Backend& backend, Runtime& rt) {
    AttachSdlBackend(backend, rt);
}

// One thread: the content is checked before the window.
std::optional<std::string> CheckWhileTheWindowSystemStarts(
    const Options&, const std::function<std::optional<std::string>()>& check) {
    return check();
}

// One thread: nothing is painted ahead.
PaintedAhead PaintLoadingLogoAhead(const Options&, const SystemInfo&) {
    return {};
}

void OfferToBackend(Backend&, PaintedAhead) {}

bool SavesInBackground(const Options&) {
    return false;
}

}  // namespace tessera
