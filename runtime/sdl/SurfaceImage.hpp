#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/Image.hpp"

namespace tessera {

// Copies a surface into a picture of straight RGBA bytes; nothing when SDL cannot convert it.
std::optional<Image> ImageOfSurface(SDL_Surface* surface);

}  // namespace tessera
