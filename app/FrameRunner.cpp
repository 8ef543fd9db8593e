/*
 * Steps the session until it refuses, waiting between frames, then finishes it.
 */
#include "app/FrameRunner.hpp"

namespace tessera {

int RunFrames(std::unique_ptr<GameSession> session) {
    while (session->step()) {
        session->waitForNextFrame();
    }
    return session->finish();
}

}  // namespace tessera
