#pragma once

#include <string>

namespace tessera {

class Runtime;

// One JSON line describing the frame: its number, the screen, the views and ports, the game's
// settings and shared state, every live entity with its own fields, and what the services did
// since the last line (which it takes from the journal).
std::string StateLine(Runtime& rt);

}  // namespace tessera
