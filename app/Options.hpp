#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/OsKind.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// The command line of the tessera program.
struct Options {
    bool headless = false;
    OsKind os = OsKind::Desktop;
    std::optional<Size> display;
    std::string dataDir;  // empty: the installed data, else data/ beside the program
    std::string saveDir;  // empty: $XDG_DATA_HOME/tessera or ~/.local/share/tessera
    std::optional<std::pair<int, int>> level;
    std::string script;
    std::optional<long long> frames;
    std::optional<std::uint64_t> seed;
    std::string screenshot;
    std::string spriteSheet;
    bool resetData = false;
    bool yes = false;
    bool quiet = false;
};

// The exit code of every command line that is turned away.
inline constexpr int kBadCommandLine = 2;
// The most frames --frames may ask for: more than 190 days of play.
inline constexpr long long kMaxFrames = 1000000000;

// Parses and checks the command line. Returns an exit code when the program should stop at
// once (help, or a rejection that has been printed), else nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options* options);

// Prints why the command line is turned away, one line on the error stream, and returns
// kBadCommandLine.
int RejectCommandLine(const std::string& why);

// "WxH" with two positive whole numbers.
std::optional<Size> ParseDisplaySize(const std::string& text);
// "W:L" with two whole numbers of 0 or more.
std::optional<std::pair<int, int>> ParseLevelRef(const std::string& text);

}  // namespace tessera
