/*
 * Starts a session and hands it to the frame runner, or returns the exit code of a failed start.
 */
#include "app/Run.hpp"

#include "app/FrameRunner.hpp"
#include "app/GameSession.hpp"

namespace tessera {

int RunGame(const Options& options, const char* argv0) {
    int exitCode = 0;
    std::unique_ptr<GameSession> session = GameSession::Start(options, argv0, &exitCode);
    if (session == nullptr) {
        return exitCode;
    }
    return RunFrames(std::move(session));
}

}  // namespace tessera
