#pragma once

#include "app/Options.hpp"

namespace tessera {

// tessera --reset-data: deletes the saved progress and preferences after a confirmation on
// the terminal (or at once with --yes). Returns the exit code.
int RunResetData(const Options& options);

}  // namespace tessera
