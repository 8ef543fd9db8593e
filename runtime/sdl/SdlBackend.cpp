/*
 * Forwards calls made through the plain Backend interface to the SDL window class, finding it
 * again by a checked cast where a caller holds just a Backend.
 */
#include "runtime/sdl/SdlBackend.hpp"

#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SdlWindowBackend.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"

namespace tessera {

std::unique_ptr<Backend> MakeSdlBackend(const SystemInfo& system, Log& log,
                                        const std::string& dataDir) {
    return SdlWindowBackend::Open(system, log, dataDir);
}

bool StartSdlVideo() {
    return SdlWindowBackend::StartVideo();
}

void StopSdlVideo() {
    // Ends every SDL subsystem, not just video, so nothing may still be using SDL here.
    SDL_Quit();
}

std::unique_ptr<Rasterizer> MakeSoftwareRasterizer(Log& log, const std::string& dataDir) {
    return std::make_unique<SoftwareRasterizer>(log, FontFolders(dataDir));
}

void OfferSdlPicture(Backend& backend, std::shared_ptr<PictureAhead> picture, Size port) {
    // For another kind of backend the cast gives null, and this share of the picture is released
    // on return.
    if (auto* window = dynamic_cast<SdlWindowBackend*>(&backend)) {
        window->offer(std::move(picture), port);
    }
}

void AttachSdlBackend(Backend& backend, Runtime& rt) {
    if (auto* window = dynamic_cast<SdlWindowBackend*>(&backend)) {
        window->attach(rt);
    }
}

}  // namespace tessera
