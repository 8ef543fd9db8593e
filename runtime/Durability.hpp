#pragma once

#include <string>

namespace tessera {

class Log;

// Makes a save just written (or deleted) outlast the program where writing and syncing it does
// not. In a browser the save folder lives in memory and is copied into the browser's storage
// after every save, in the background; a copy that fails is logged, and the save is not taken
// as kept. Elsewhere this does nothing: the atomic write's syncs have already kept it.
void MakeDurable(const std::string& path, Log& log);

}  // namespace tessera
