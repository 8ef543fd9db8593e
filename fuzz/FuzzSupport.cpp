/*
 * Gives fuzz targets a scratch folder, a game that runs on it and helpers to feed both. For each
 * input the entry point empties the scratch folders and then calls the target, which can cut the
 * input into files, build a game and step it to a screen. The scratch folder is one object shared
 * by the whole process.
 */
#include "fuzz/FuzzSupport.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tessera::fuzz {

// Returns exactly count parts. The last one keeps any further separators, and parts the input does
// not reach are empty: with count 3, an input with one separator gives two parts and an empty
// third. Each part cut off keeps the first character of its separator.
std::vector<std::string> SplitParts(std::string_view input, std::size_t count) {
    std::string_view rest = input;
    std::vector<std::string> parts;
    while (parts.size() + 1 < count) {
        std::size_t end = rest.find(kPartSeparator);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(rest.substr(0, end + 1));
        rest.remove_prefix(end + kPartSeparator.size());
    }
    parts.emplace_back(rest);
    parts.resize(count);
    return parts;
}

std::vector<std::string> PutParts(const std::string& input,
                                  const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> parts = SplitParts(input, files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // An empty path means the part is not written to a file; the caller still gets it in the
        // result.
        if (!files[i].empty()) {
            Scratch::Put(files[i], parts[i]);
        }
    }
    return parts;
}

// Made on first use and removed at normal exit; an abort skips the destructor and leaves the
// folder behind.
Scratch& Scratch::Get() {
    static Scratch scratch;
    return scratch;
}

Scratch::Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessera-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("tessera fuzz: mkdtemp");
        std::abort();
    }
    root_ = pattern;
    clear();
}

Scratch::~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void Scratch::clear() const {
    for (const std::filesystem::path& folder : {data(), saves(), work()}) {
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::error_code ec;
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
}

// Empty contents remove the file, so an empty part stands for a missing file, not one of zero
// length.
void Scratch::Put(const std::filesystem::path& path, const std::string& contents) {
    if (contents.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return;
    }
    std::ofstream(path, std::ios::binary) << contents;
}

namespace {

GameConfig ScratchConfig(std::string dataDir) {
    GameConfig config;
    config.dataDir = dataDir.empty() ? Scratch::Get().data().string() : std::move(dataDir);
    config.saveDir = Scratch::Get().saves().string();
    return config;
}

}  // namespace

FuzzGame::FuzzGame(SystemInfo system, std::string dataDir)
    : t(system), game(t.rt, ScratchConfig(std::move(dataDir))) {}

// The screen is checked before each frame, so no frame runs if it is already showing, and a change
// made by the last allowed frame still counts.
bool RunUntilScreen(FuzzGame& f, const std::string& name, int limit) {
    for (int i = 0; i < limit && f.t.rt.screenName() != name; ++i) {
        f.t.frames(1);
    }
    return f.t.rt.screenName() == name;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "tessera fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace tessera::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Clearing first keeps files left by the previous input from changing this run.
    tessera::fuzz::Scratch::Get().clear();
    tessera::fuzz::FuzzOneInput(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
