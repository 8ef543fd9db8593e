#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tessera {

class ContentFiles;

// The options checked against the content, before the game starts. Each returns why the
// command line is turned away, one line, or nothing.

// --data: the folder must exist, be a folder that can be read, and hold levels.
std::optional<std::string> CheckDataFolder(const std::string& dir, ContentFiles& content);
// --level W:L: the content must have world W, and world W a level L.
std::optional<std::string> CheckStartLevel(std::pair<int, int> level, ContentFiles& content);

}  // namespace tessera
