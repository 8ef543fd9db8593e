#pragma once

#include "app/Options.hpp"

namespace tessera {

// tessera --sprite-sheet FILE.png: every frame of every sprite, labelled, in one picture.
int RunSpriteSheet(const Options& options);

}  // namespace tessera
