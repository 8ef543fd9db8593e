#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/GameArt.hpp"
#include "art/Sounds.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

struct Expectation {
    int number;
    double minSeconds;
    double maxSeconds;
};

int Peak(const SoundInfo& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(s.samples[i])));
    }
    return peak;
}

TEST(Sounds, AreShortAudibleUnclippedAndStartAndEndInSilence) {
    const Expectation table[] = {
        {0, 0.6, 1.0},    // title jingle
        {1, 0.01, 0.08},  // button click
        {2, 0.04, 0.2},   // level panel tapped
        {3, 0.05, 0.25},  // world panel tapped
        {4, 0.05, 0.25},  // block placed
        {5, 0.5, 0.9},    // level solved
        {6, 0.03, 0.15},  // block picked up
        {7, 0.1, 0.3},    // block flies home
    };
    for (const Expectation& e : table) {
        SoundInfo s = SynthesizeSound(e.number);
        ASSERT_EQ(s.sampleRate, 44100) << e.number;
        double seconds = static_cast<double>(s.samples.size()) / s.sampleRate;
        EXPECT_GE(seconds, e.minSeconds) << e.number;
        EXPECT_LE(seconds, e.maxSeconds) << e.number;
        int peak = Peak(s, 0, s.samples.size());
        EXPECT_GT(peak, 32767 / 10) << e.number << " is too quiet";
        EXPECT_LT(peak, 32767 / 2) << e.number << " comes near full scale";
        // The first and last millisecond fade from and to silence: no click.
        std::size_t ms = static_cast<std::size_t>(s.sampleRate / 1000);
        EXPECT_LT(Peak(s, 0, ms / 4), peak / 20) << e.number;
        EXPECT_LT(Peak(s, s.samples.size() - ms / 4, s.samples.size()), peak / 20) << e.number;
        EXPECT_EQ(s.samples.front(), 0) << e.number;
        EXPECT_EQ(s.samples.back(), 0) << e.number;
    }
}

// It plays on every missed drop, so it stays below every other sound.
TEST(Sounds, TheFlyHomeSoundIsTheSoftest) {
    SoundInfo home = SynthesizeSound(7);
    int peak = Peak(home, 0, home.samples.size());
    for (int n = 0; n < 7; ++n) {
        SoundInfo s = SynthesizeSound(n);
        EXPECT_LT(peak, Peak(s, 0, s.samples.size())) << n;
    }
}

TEST(Sounds, AreDeterministicAndDistinct) {
    for (int n = 0; n < kSoundCount; ++n) {
        SoundInfo a = SynthesizeSound(n);
        EXPECT_EQ(a.samples, SynthesizeSound(n).samples) << n;
        for (int m = n + 1; m < kSoundCount; ++m) {
            EXPECT_NE(a.samples, SynthesizeSound(m).samples) << n << " and " << m;
        }
    }
}

TEST(Sounds, UnknownNumbersAreSilent) {
    for (int n : {-1, kSoundCount, 1000}) {
        SoundInfo s = SynthesizeSound(n);
        EXPECT_TRUE(s.samples.empty()) << n;
        EXPECT_EQ(s.sampleRate, 44100);
    }
}

// A headless game plays its sounds (the title jingle on the main menu, a click on the sound
// button) without ever making their samples; they are made when asked for, as a sound device
// asks for them when it opens.
TEST(Sounds, AreSynthesisedOnlyWhenAskedFor) {
    testing::TestGame t;
    t.start();
    ASSERT_EQ(t.script("wait 200\nexpect-screen main_menu\n"), "");
    ASSERT_FALSE(t.journal().history(Journal::kSounds).empty());
    const AssetRegistry& assets = t.rt().assets();
    for (SoundId id : t.game.art.sounds) {
        EXPECT_FALSE(assets.soundMade(id)) << id;
    }
    for (int n = 0; n < kSoundCount; ++n) {
        SoundId id = t.game.art.sounds[static_cast<std::size_t>(n)];
        ASSERT_NE(assets.sound(id), nullptr);
        EXPECT_TRUE(assets.soundMade(id)) << n;
        EXPECT_EQ(assets.sound(id)->samples, SynthesizeSound(n).samples) << n;
    }
}

}  // namespace
}  // namespace tessera
