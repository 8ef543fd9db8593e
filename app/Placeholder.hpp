#pragma once

namespace tessera {

class Runtime;

// A one-screen stand-in that shows the runtime works until the game's screens exist.
void InstallPlaceholder(Runtime& rt);

}  // namespace tessera
