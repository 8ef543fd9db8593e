#pragma once

#include <memory>
#include <string>

#include "runtime/Backend.hpp"

namespace tessera {

class Log;
class PictureAhead;
class Runtime;

// The desktop window. Returns null (and says why in the log) when no window can be opened.
// Fonts are looked for in the system's folder and beside `dataDir`.
std::unique_ptr<Backend> MakeSdlBackend(const SystemInfo& system, Log& log,
                                        const std::string& dataDir = {});

// Starts SDL's video ahead of the window, so that other work can go on meanwhile; the window
// made later uses it. False when it cannot be started (MakeSdlBackend then says why).
bool StartSdlVideo();
// Stops what StartSdlVideo started when no window is made after all.
void StopSdlVideo();

// Hands a window made by MakeSdlBackend a frame painted ahead for its first frames, of a sprite
// drawn in a port space of the size given; does nothing for other backends.
void OfferSdlPicture(Backend& backend, std::shared_ptr<PictureAhead> picture, Size port);

// SDL's software renderer on a surface: screenshots and sprite sheets with no display at all.
std::unique_ptr<Rasterizer> MakeSoftwareRasterizer(Log& log, const std::string& dataDir = {});

// Gives a window made by MakeSdlBackend the runtime it serves (its log, assets and views);
// does nothing for other backends.
void AttachSdlBackend(Backend& backend, Runtime& rt);

}  // namespace tessera
