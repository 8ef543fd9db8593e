#pragma once

#include <string>

#include "runtime/Assets.hpp"

namespace tessera {

// The painter of each sprite, by the sprite's name in GameArt.cpp.
SpritePainter PainterFor(const std::string& spriteName);

}  // namespace tessera
