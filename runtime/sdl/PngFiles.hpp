#pragma once

#include <optional>
#include <string>

#include "runtime/Image.hpp"

namespace tessera {

// Pictures as PNG files: screenshots, sprite sheets, the icon, and the pictures tests compare.
// A failure says why in `error`.
bool SavePng(const Image& image, const std::string& path, std::string* error);
std::optional<Image> LoadPng(const std::string& path, std::string* error);

}  // namespace tessera
