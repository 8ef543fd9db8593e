#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessera {

// The folders searched for the game's font files, in order: the system's DejaVu folder, then a
// "fonts" folder beside the data folder and beside the program.
std::vector<std::string> FontFolders(const std::string& dataDir);

// The first folder that holds `fileName`, joined with it.
std::optional<std::string> FindFontFile(const std::vector<std::string>& folders,
                                        const std::string& fileName);

// The file of the game's regular and bold face.
inline constexpr const char* kRegularFontFile = "DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "DejaVuSans-Bold.ttf";

}  // namespace tessera
