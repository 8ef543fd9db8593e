#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.hpp"
#include "runtime/Backend.hpp"

namespace tessera {

class Log;
class PictureAhead;

// The window, or the headless backend (with a rasterizer for screenshots) for --headless.
// Null when the window cannot be opened; the log says why.
std::unique_ptr<Backend> MakeBackend(const Options& options, const SystemInfo& system, Log& log);

// Connects a backend to the runtime it serves, once both exist.
void AttachBackend(Backend& backend, Runtime& rt);

// Runs `check` (reading and checking the content the options name) while the window system
// starts, where the two can run at once: the window's first frame waits for neither twice.
// What `check` gives: why the options are refused, or nothing. When they are, the window system
// is stopped again before any window opens.
std::optional<std::string> CheckWhileTheWindowSystemStarts(
    const Options& options, const std::function<std::optional<std::string>()>& check);

// The loading screen's logo, painted on threads of its own from now on, for a window that
// will show it in its first frame (no picture headless and in a browser), and the port space
// it is foreseen to be drawn in. The window takes it once it is offered (OfferToBackend) if it
// draws it at the scale foreseen.
struct PaintedAhead {
    std::shared_ptr<PictureAhead> picture;
    Size port;
};
PaintedAhead PaintLoadingLogoAhead(const Options& options, const SystemInfo& system);
void OfferToBackend(Backend& backend, PaintedAhead ahead);

// Whether saves are written in the background: in the desktop window, where syncing a save to
// a busy disk could hold up a frame; never headless (tests and tools see every save done when
// the call that saves returns) nor in a browser (one thread).
bool SavesInBackground(const Options& options);

}  // namespace tessera
