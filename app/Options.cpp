/*
 * Turns the command line into Options in stages. CLI11 stores flags and plain paths straight into
 * Options and the values that need converting as text in RawOptions; then empty values are
 * refused, the texts converted, and rules about paths and about options that need each other
 * checked. The first problem stops the work and is printed as one line. Options may be partly
 * filled by then, so they are to be used only when ParseOptions returns nothing.
 */
#include "app/Options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

namespace tessera {

namespace {

// How much of a value a message repeats: enough to recognise it, never a screenful.
constexpr std::size_t kQuotedLength = 40;

// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "720px" leaves r.ptr short of the end and fails, as do an empty text and a value too big for
// int. A minus sign is accepted, so callers check the range themselves.
bool ParseInt(std::string_view s, int* out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// For an unsigned T, from_chars takes no minus sign, so a seed of "-1" is refused rather than
// wrapped to a huge number; the test for less than 0 matters for signed types. A frame count of
// 1000000001 parses but is over `most`, while a seed of 2^64 already fails with an overflow error.
template <class T>
std::optional<T> ParseWhole(const std::string& text, T most) {
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || value < 0 || value > most) {
        return std::nullopt;
    }
    return value;
}

std::string Quoted(const std::string& value) {
    if (value.size() <= kQuotedLength) {
        return "'" + value + "'";
    }
    // A value of 41 characters keeps its first 37 and gains three dots, so at most 40 stand
    // between the quotes.
    return "'" + value.substr(0, kQuotedLength - 3) + "...'";
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string end = path.substr(path.size() - 4);
    // Lower case first, so "shot.PNG" passes too. The character goes in as unsigned because
    // tolower is undefined for negative values.
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".png";
}

// The first line of a message, so that every rejection is one line.
std::string FirstLine(const std::string& text) {
    // Without a line break, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

// The values as the command line gave them; they are checked and converted afterwards.
struct RawOptions {
    // Kept as text so that a message can quote what was typed. An empty string stands for an
    // option that was not given.
    std::string os;
    std::string display;
    std::string level;
    std::string frames;
    std::string seed;
    // Every option that takes a value, to refuse an empty one.
    std::vector<std::pair<const CLI::Option*, const std::string*>> valued;
};

void AddOptions(CLI::App& app, Options* o, RawOptions* raw) {
    // Registers an option and remembers it with its target. The parser writes through these
    // references later, and `valued` keeps pointers to them, so the app, the Options and the
    // RawOptions must stay in place until the checks are done.
    auto value = [&app, raw](const char* name, std::string& target, const char* help) {
        raw->valued.emplace_back(app.add_option(name, target, help), &target);
    };
    app.add_flag("--headless", o->headless, "Run without a window (tests, tools, scripts)");
    value("--os", raw->os, "Whose platform rules apply: desktop, android, ios, winphone, tizen");
    value("--display", raw->display, "Display size WxH that a phone platform reports");
    value("--data", o->dataDir, "Folder of the content files");
    value("--save-dir", o->saveDir, "Folder of the progress and preferences");
    value("--level", raw->level, "Open the game screen on world W, level L (W:L)");
    value("--script", o->script, "Drive the game from an input script");
    value("--frames", raw->frames, "Stop after N frames (0 to 1000000000)");
    value("--seed", raw->seed, "Fix the random generator's seed (0 to 2^64 - 1)");
    value("--screenshot", o->screenshot, "Save the last frame as a PNG (FILE.png)");
    value("--sprite-sheet", o->spriteSheet,
          "Draw every frame of every sprite into one PNG and stop");
    app.add_flag("--reset-data", o->resetData,
                 "Delete the saved progress and preferences (asks first)");
    app.add_flag("--yes", o->yes, "Answer yes to the question of --reset-data");
    app.add_flag("--quiet", o->quiet, "Do not copy the debug log to the terminal");
}

std::optional<std::string> CheckEmpty(const RawOptions& raw) {
    for (const auto& [option, value] : raw.valued) {
        // The count tells an option given as "" from one left out. Without this test, --level ""
        // would pass silently, since the later checks take an empty text as absent.
        if (option->count() > 0 && value->empty()) {
            return option->get_name() + ": the value is empty";
        }
    }
    return std::nullopt;
}

// Converts and checks what the command line gave; the first problem, if any.
std::optional<std::string> Convert(const RawOptions& raw, Options* o) {
    if (!raw.os.empty()) {
        std::optional<OsKind> os = ParseOsKind(raw.os);
        if (!os) {
            return "--os: " + Quoted(raw.os) +
                   " is not one of desktop, android, ios, winphone, tizen";
        }
        o->os = *os;
    }
    // The assignment inside the condition stores the result and tests whether there is one; the
    // same form serves the three options below.
    if (!raw.display.empty() && !(o->display = ParseDisplaySize(raw.display))) {
        return "--display: " + Quoted(raw.display) + " is not a size such as 720x1280";
    }
    if (!raw.level.empty() && !(o->level = ParseLevelRef(raw.level))) {
        return "--level: " + Quoted(raw.level) + " is not a world and level such as 0:3";
    }
    if (!raw.frames.empty() && !(o->frames = ParseWhole<long long>(raw.frames, kMaxFrames))) {
        return "--frames: " + Quoted(raw.frames) + " is not a whole number from 0 to " +
               std::to_string(kMaxFrames);
    }
    if (!raw.seed.empty() &&
        !(o->seed = ParseWhole(raw.seed, std::numeric_limits<std::uint64_t>::max()))) {
        return "--seed: " + Quoted(raw.seed) + " is not a whole number from 0 to " +
               std::to_string(std::numeric_limits<std::uint64_t>::max());
    }
    return std::nullopt;
}

std::optional<std::string> CheckCombinations(const Options& o) {
    std::error_code ec;
    // A path that does not exist is no folder and passes; whether the script loads is settled in
    // GameSession::Start.
    if (!o.script.empty() && std::filesystem::is_directory(o.script, ec)) {
        return "--script: " + Quoted(o.script) + " is a folder, not a script file";
    }
    if (!o.screenshot.empty() && !EndsWithPng(o.screenshot)) {
        return "--screenshot: " + Quoted(o.screenshot) + " does not end in .png";
    }
    if (o.yes && !o.resetData) {
        return "--yes answers the question of --reset-data and needs it";
    }
    return std::nullopt;
}

}  // namespace

// Returns the code so that callers can print and stop in one statement; the checks made later
// against the content and the script end here too.
int RejectCommandLine(const std::string& why) {
    std::fprintf(stderr, "tessera: %s\n", why.c_str());
    return kBadCommandLine;
}

std::optional<Size> ParseDisplaySize(const std::string& text) {
    std::size_t x = text.find('x');
    Size s;
    // "720x1280" splits at index 3 into 720 and 1280. The npos test must come first: npos + 1
    // wraps to 0, so a plain "720" would otherwise be read as 720x720. Each side may be 1 to
    // 16384.
    if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), &s.width) ||
        !ParseInt(std::string_view(text).substr(x + 1), &s.height) || s.width <= 0 ||
        s.height <= 0 || s.width > 16384 || s.height > 16384) {
        return std::nullopt;
    }
    return s;
}

std::optional<std::pair<int, int>> ParseLevelRef(const std::string& text) {
    std::size_t colon = text.find(':');
    int w = 0;
    int l = 0;
    // "0:3" gives world 0, level 3. Only the form and the sign are checked here, because the upper
    // limits depend on the content; CheckStartLevel tests those.
    if (colon == std::string::npos || !ParseInt(std::string_view(text).substr(0, colon), &w) ||
        !ParseInt(std::string_view(text).substr(colon + 1), &l) || w < 0 || l < 0) {
        return std::nullopt;
    }
    return std::make_pair(w, l);
}

std::optional<int> ParseOptions(int argc, char** argv, Options* options) {
    CLI::App app{"Tessera: drag the coloured blocks into the silhouette."};
    RawOptions raw;
    AddOptions(app, options, &raw);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by an exception as well, with exit code 0. exit() prints the help
        // and returns that 0, which reaches the caller as a set value and so still means stop.
        if (e.get_exit_code() == 0) {
            return app.exit(e);  // --help
        }
        return RejectCommandLine(FirstLine(e.what()) + " (--help lists the options)");
    }
    std::optional<std::string> why = CheckEmpty(raw);
    if (!why) {
        why = Convert(raw, options);
    }
    if (!why) {
        why = CheckCombinations(*options);
    }
    if (why) {
        return RejectCommandLine(*why);
    }
    return std::nullopt;
}

}  // namespace tessera
