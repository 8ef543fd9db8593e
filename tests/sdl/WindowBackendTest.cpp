#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "runtime/Runtime.hpp"
#include "runtime/sdl/SdlBackend.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "tests/support/TempDir.hpp"

namespace tessera {
namespace {

using testing::TempDir;

// A 48 x 96 window on SDL's dummy video driver, opened with a quiet start-up log.
struct SmallWindow {
    SmallWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        bootLog.setQuiet(true);
        window = MakeSdlBackend(system, bootLog);
    }
    Journal bootJournal;
    Log bootLog{bootJournal};
    SystemInfo system{OsKind::Desktop, Size{48, 96}};
    std::unique_ptr<Backend> window;
};

// How many 16-bit samples of a raw audio file are louder than a quiet hum.
long LoudSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                               (static_cast<unsigned char>(bytes[i + 1]) << 8));
        loud += std::abs(sample) > 4000 ? 1 : 0;
    }
    return loud;
}

// The window on SDL's dummy video driver, its sound through the disk audio driver: a sound that
// is asked for really reaches the audio output, and the window's screenshot is what it draws.
TEST(WindowBackendTest, PlaysSoundsAndTakesScreenshots) {
    TempDir dir;
    std::string audio = dir.file("audio.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);

    SmallWindow w;
    std::unique_ptr<Backend>& window = w.window;
    ASSERT_NE(window, nullptr);
    {
        Runtime rt(*window, w.system);
        rt.log().setQuiet(true);
        AttachSdlBackend(*window, rt);
        SoundInfo beep;
        beep.name = "beep";
        for (int i = 0; i < 4410; ++i) {
            beep.samples.push_back(static_cast<std::int16_t>(i % 100 < 50 ? 12000 : -12000));
        }
        SoundId sound = rt.assets().addSound(beep);
        rt.addScreen(ScreenDef{"only", 48, 60, Color{0, 128, 0}, nullptr});
        rt.start();

        FrameInput in = window->poll(rt);
        EXPECT_FALSE(in.quit);
        EXPECT_FALSE(in.pointerDown);
        EXPECT_GT(in.frameTime, 0);
        rt.runFrame(in);
        window->present(rt);
        rt.playSound(sound, 1);
        // The audio thread mixes the sound into the file in real time: wait until it is there.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (LoudSamples(audio) <= 4000 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }

        std::string why;
        ASSERT_TRUE(window->saveScreenshot(rt, dir.file("window.png"), &why)) << why;
        std::optional<Image> shot = LoadPng(dir.file("window.png"), &why);
        ASSERT_TRUE(shot) << why;
        ASSERT_EQ(shot->width, 48);
        ASSERT_EQ(shot->height, 96);
        const std::uint8_t* p = shot->pixel(24, 48);
        EXPECT_EQ(p[0], 0);
        EXPECT_EQ(p[1], 128);
        EXPECT_EQ(p[2], 0);
        for (const std::string& line : rt.journal().history(Journal::kLog)) {
            EXPECT_EQ(line.find("plays silently"), std::string::npos) << line;
        }
    }
    window.reset();
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    long loud = LoudSamples(audio);
    EXPECT_GT(loud, 4000) << "the sound did not reach the audio output";
}

// On SDL's dummy audio driver (no sound card, or tests) nothing can be heard, so the window
// plays silently and never synthesises a sound.
TEST(WindowBackendTest, SilentAudioSynthesisesNoSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SmallWindow w;
    std::unique_ptr<Backend>& window = w.window;
    ASSERT_NE(window, nullptr);
    Runtime rt(*window, w.system);
    rt.log().setQuiet(true);
    AttachSdlBackend(*window, rt);
    int synthesised = 0;
    SoundId sound = rt.assets().addSound([&synthesised] {
        ++synthesised;
        return SoundInfo{"beep", 44100, std::vector<std::int16_t>(4410, 12000)};
    });
    rt.addScreen(ScreenDef{"only", 48, 60, Color{0, 128, 0}, nullptr});
    rt.start();
    rt.runFrame(window->poll(rt));
    rt.playSound(sound, 1);
    rt.runFrame(window->poll(rt));
    EXPECT_EQ(synthesised, 0);
    EXPECT_FALSE(rt.assets().soundMade(sound));
    EXPECT_EQ(rt.journal().history(Journal::kSounds).size(), 1u);
}

}  // namespace
}  // namespace tessera
