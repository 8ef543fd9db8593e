#include "app/Options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>

namespace tessera {

namespace {

bool ParseInt(std::string_view s, int* out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::optional<Size> ParseDisplaySize(const std::string& text) {
    std::size_t x = text.find('x');
    Size s;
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
    if (colon == std::string::npos || !ParseInt(std::string_view(text).substr(0, colon), &w) ||
        !ParseInt(std::string_view(text).substr(colon + 1), &l) || w < 0 || l < 0) {
        return std::nullopt;
    }
    return std::make_pair(w, l);
}

std::optional<int> ParseOptions(int argc, char** argv, Options* options) {
    CLI::App app{"Tessera: drag the coloured blocks into the silhouette."};
    std::string os = "desktop";
    std::string display;
    std::string level;
    long long frames = -1;
    std::uint64_t seed = 0;
    app.add_flag("--headless", options->headless, "Run without a window (tests, tools, scripts)");
    app.add_option("--os", os, "Whose platform rules apply: desktop, android, ios, winphone, tizen")
        ->check(CLI::IsMember({"desktop", "android", "ios", "winphone", "tizen"}));
    app.add_option("--display", display, "Display size WxH that a phone platform reports");
    app.add_option("--data", options->dataDir, "Folder of the content files");
    app.add_option("--save-dir", options->saveDir, "Folder of the progress and preferences");
    app.add_option("--level", level, "Open the game screen on world W, level L (W:L)");
    app.add_option("--script", options->script, "Drive the game from an input script");
    auto* framesOpt =
        app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    auto* seedOpt = app.add_option("--seed", seed, "Fix the random generator's seed");
    app.add_option("--screenshot", options->screenshot, "Save the last frame as a PNG");
    app.add_option("--sprite-sheet", options->spriteSheet,
                   "Draw every frame of every sprite into one PNG and stop");
    app.add_flag("--reset-data", options->resetData,
                 "Delete the saved progress and preferences (asks first)");
    app.add_flag("--yes", options->yes, "Answer yes to the question of --reset-data");
    app.add_flag("--quiet", options->quiet, "Do not copy the debug log to the terminal");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    options->os = ParseOsKind(os).value_or(OsKind::Desktop);
    if (!display.empty()) {
        options->display = ParseDisplaySize(display);
        if (!options->display) {
            std::fprintf(stderr, "--display: '%s' is not a size such as 720x1280\n",
                         display.c_str());
            return 2;
        }
    }
    if (!level.empty()) {
        options->level = ParseLevelRef(level);
        if (!options->level) {
            std::fprintf(stderr, "--level: '%s' is not a world and level such as 0:3\n",
                         level.c_str());
            return 2;
        }
    }
    if (framesOpt->count() > 0) {
        options->frames = frames;
    }
    if (seedOpt->count() > 0) {
        options->seed = seed;
    }
    return std::nullopt;
}

}  // namespace tessera
