#pragma once

#include "app/Options.hpp"

namespace tessera {

// Runs the game as the options say; returns the program's exit code.
int RunGame(const Options& options, const char* argv0);

}  // namespace tessera
