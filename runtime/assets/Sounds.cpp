/*
 * Builds a tenth of a second of fading sine tone, 110 Hz higher for each step in number.
 */
#include "runtime/assets/Sounds.hpp"

#include <cmath>
#include <numbers>

namespace tessera {

SoundInfo SynthesizeSound(int number) {
    SoundInfo s;
    s.name = "sound" + std::to_string(number);
    int n = s.sampleRate / 10;
    s.samples.resize(static_cast<std::size_t>(n));
    double freq = 440.0 + 110.0 * number;
    for (int i = 0; i < n; ++i) {
        // Falls evenly from 1 towards 0, so the tone ends quietly, without a click.
        double env = 1.0 - static_cast<double>(i) / n;
        s.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            8000 * env * std::sin(2 * std::numbers::pi * freq * i / s.sampleRate));
    }
    return s;
}

}  // namespace tessera
