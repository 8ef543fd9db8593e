#pragma once

#include <string>

namespace tessera {

// The content folder: --data, else the installed data folder, else data/ beside the program,
// else the source tree's data folder (a build that was never installed).
std::string ResolveDataDir(const std::string& fromCommandLine, const char* argv0);

// The save folder: --save-dir, else $XDG_DATA_HOME/tessera (when absolute), else
// ~/.local/share/tessera (the account's home when HOME is unset or relative).
std::string ResolveSaveDir(const std::string& fromCommandLine);

}  // namespace tessera
