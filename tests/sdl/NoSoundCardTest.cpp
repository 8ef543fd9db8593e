#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::Lines;
using testing::ProgramResult;
using testing::RunProgram;
using testing::TempDir;

// The game in a window (SDL's dummy video driver) on ALSA, whose configuration names a sound
// card that this machine does not have, whatever cards it has: the terminal shows one line
// about the sound, and nothing of ALSA's own.
TEST(NoSoundCard, OneLogLineAndNoAlsaNoise) {
    TempDir dir;
    std::string config =
        dir.write("asound.conf", "pcm.!default {\n    type hw\n    card nosuchcard\n}\n");
    ProgramResult run = RunProgram(
        {TESSERA_BINARY, "--frames", "5", "--save-dir", dir.file("save")},
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + config}, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Lines(run.err);
    auto count = [&lines](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(count("ALSA lib"), 0) << run.err;
    EXPECT_EQ(count("the game plays silently"), 1) << run.err;
    EXPECT_EQ(count("No audio device (ALSA: "), 1) << run.err;
}

}  // namespace
}  // namespace tessera
