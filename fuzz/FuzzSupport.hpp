#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera::fuzz {

// Each harness defines this: it runs one input, with the scratch folders already emptied.
void FuzzOneInput(const std::string& input);

// One fuzz input holds several files, each ended by a line of its own that reads "====" (the
// last one needs none). Parts that the input does not have are empty.
inline constexpr std::string_view kPartSeparator = "\n====\n";
std::vector<std::string> SplitParts(std::string_view input, std::size_t count);
// Splits the input into one part per file and writes each part to its file (an empty part
// leaves the file out; an empty path is a part that is not a file); returns the parts.
std::vector<std::string> PutParts(const std::string& input,
                                  const std::vector<std::filesystem::path>& files);

// A scratch folder for the whole fuzzing run, with a data folder, a save folder and a working
// folder (for files that scripts write), all emptied before each input. It is removed when the
// process ends normally.
class Scratch {
  public:
    static Scratch& Get();
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path saves() const { return root_ / "saves"; }
    std::filesystem::path work() const { return root_ / "work"; }
    // Empties the folders.
    void clear() const;
    // Writes a file, or removes it when `contents` is empty (so a fuzz input can leave it out).
    static void Put(const std::filesystem::path& path, const std::string& contents);

  private:
    Scratch();
    ~Scratch();
    std::filesystem::path root_;
};

// The headless game over the scratch folders, quiet, without its screens installed; or over
// another data folder.
struct FuzzGame {
    explicit FuzzGame(SystemInfo system = SystemInfo{}, std::string dataDir = "");
    testing::TestRuntime t;
    Game game;
};

// Runs frames until the screen is `name`, at most `limit` frames; false if it never is.
bool RunUntilScreen(FuzzGame& f, const std::string& name, int limit);

// Stops the run when a property of the game does not hold, naming it (libFuzzer keeps the
// input that did it).
[[noreturn]] void Fail(const std::string& what);

}  // namespace tessera::fuzz
