#pragma once

#include <memory>

#include "app/GameSession.hpp"

namespace tessera {

// Runs a started game frame by frame until it stops, and returns the program's exit code.
// On the desktop this loops, paced to the frame rate; in a browser the page's animation frames
// run the game and this returns at once, leaving the game to them.
int RunFrames(std::unique_ptr<GameSession> session);

}  // namespace tessera
