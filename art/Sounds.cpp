#include "art/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace tessera {

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A sound being built: a mix of voices in real samples, turned into 16-bit at the end.
class Mix {
  public:
    explicit Mix(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

    std::size_t size() const { return samples_.size(); }
    void add(std::size_t i, double v) {
        if (i < samples_.size()) {
            samples_[i] += v;
        }
    }
    // Scales the mix so that its loudest sample reaches `peak` (of full scale), fades the
    // first and last milliseconds to silence and converts it.
    std::vector<std::int16_t> finish(double peak) const;

  private:
    std::vector<double> samples_;
};

std::vector<std::int16_t> Mix::finish(double peak) const {
    double loudest = 0;
    for (double s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    double gain = loudest > 0 ? peak * 32767 / loudest : 0;
    std::size_t fade = std::min<std::size_t>(kRate / 250, samples_.size() / 2);
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        double edge = 1;
        if (i < fade) {
            edge = static_cast<double>(i) / fade;
        } else if (i >= samples_.size() - fade) {
            edge = static_cast<double>(samples_.size() - 1 - i) / fade;
        }
        out[i] = static_cast<std::int16_t>(std::lround(samples_[i] * gain * edge));
    }
    return out;
}

// The loudness of a struck note at time t: a short linear attack, an exponential decay and a
// smooth release over its last tenth.
double Envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t >= length) {
        return 0;
    }
    double a = t < attack ? t / attack : 1.0;
    double d = std::exp(-(t - std::min(t, attack)) / decay);
    double tail = length * 0.1;
    double r = t > length - tail
                   ? 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (length - tail)) / tail)
                   : 1.0;
    return a * d * r;
}

struct Note {
    double start;     // seconds
    double length;    // seconds
    double freqFrom;  // Hz at the start...
    double freqTo;    // ...and at the end (a glide)
    double amplitude;
    double attack;    // seconds
    double decay;     // seconds for the level to fall to 1/e
    double overtone;  // share of the second harmonic
};

void AddNote(Mix& mix, const Note& n) {
    std::size_t first = static_cast<std::size_t>(n.start * kRate);
    std::size_t count = static_cast<std::size_t>(n.length * kRate);
    double phase = 0;
    for (std::size_t k = 0; k < count; ++k) {
        double t = static_cast<double>(k) / kRate;
        double f = n.freqFrom + (n.freqTo - n.freqFrom) * std::min(t / n.length, 1.0);
        phase += kTwoPi * f / kRate;
        double wave = std::sin(phase) + n.overtone * std::sin(2 * phase);
        mix.add(first + k, n.amplitude * Envelope(t, n.length, n.attack, n.decay) * wave);
    }
}

// A burst of noise rung through a resonator at `centre` Hz: the body of a knock.
void AddKnock(Mix& mix, double start, double length, double centre, double amplitude,
              double decay) {
    std::uint32_t seed = 0x2545F491u;
    double r = 0.985;
    double c = 2 * r * std::cos(kTwoPi * centre / kRate);
    double y1 = 0;
    double y2 = 0;
    std::size_t first = static_cast<std::size_t>(start * kRate);
    std::size_t count = static_cast<std::size_t>(length * kRate);
    for (std::size_t k = 0; k < count; ++k) {
        seed = seed * 1664525u + 1013904223u;
        double noise = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        double t = static_cast<double>(k) / kRate;
        double x = noise * Envelope(t, length, 0.0008, decay);
        double y = x + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        mix.add(first + k, amplitude * y * (1 - r));
    }
}

std::vector<std::int16_t> TitleJingle() {
    Mix mix(0.85);
    constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        double start = 0.11 * i;
        double length = i == 3 ? 0.85 - start : 0.45;
        AddNote(mix, {start, length, kNotes[i], kNotes[i], 1.0, 0.006, i == 3 ? 0.22 : 0.14, 0.18});
        AddNote(mix, {start, length, kNotes[i] * 2, kNotes[i] * 2, 0.18, 0.004, 0.06, 0});
    }
    return mix.finish(0.42);
}

std::vector<std::int16_t> ButtonClick() {
    Mix mix(0.045);
    AddNote(mix, {0, 0.045, 1900, 1500, 1.0, 0.0008, 0.008, 0.1});
    AddKnock(mix, 0, 0.02, 3200, 0.5, 0.004);
    return mix.finish(0.24);
}

std::vector<std::int16_t> Pop(double from, double to, double length, double fullness) {
    Mix mix(length);
    AddNote(mix, {0, length, from, to, 1.0, 0.002, length * 0.3, fullness});
    AddNote(mix, {0, length * 0.6, from * 1.5, to * 1.5, 0.25, 0.001, length * 0.12, 0});
    return mix.finish(0.34);
}

std::vector<std::int16_t> BlockPlaced() {
    Mix mix(0.14);
    AddKnock(mix, 0, 0.09, 1150, 1.0, 0.012);
    AddKnock(mix, 0, 0.12, 620, 0.8, 0.02);
    AddNote(mix, {0, 0.14, 190, 140, 0.45, 0.0015, 0.03, 0.2});
    return mix.finish(0.45);
}

std::vector<std::int16_t> LevelSolved() {
    Mix mix(0.75);
    constexpr double kChord[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        double start = 0.035 * i;
        double f = kChord[i];
        AddNote(mix, {start, 0.75 - start, f, f, 1.0 - 0.15 * i, 0.003, 0.24, 0.08});
        // A faint inharmonic partial gives the chord its bell-like shimmer.
        AddNote(mix, {start, 0.3, f * 2.76, f * 2.76, 0.08, 0.002, 0.05, 0});
    }
    return mix.finish(0.42);
}

std::vector<std::int16_t> BlockPickedUp() {
    Mix mix(0.075);
    AddNote(mix, {0, 0.075, 420, 760, 1.0, 0.004, 0.03, 0.12});
    return mix.finish(0.28);
}

// A soft falling whoosh: filtered noise under a low glide, quieter than the other sounds.
std::vector<std::int16_t> BlockFliesHome() {
    Mix mix(0.22);
    AddKnock(mix, 0, 0.2, 900, 0.6, 0.07);
    AddNote(mix, {0, 0.22, 520, 300, 0.7, 0.02, 0.08, 0.05});
    return mix.finish(0.16);
}

}  // namespace

SoundInfo SynthesizeSound(int number) {
    static const char* const kNames[] = {"title",           "button_click",    "level_panel_tap",
                                         "world_panel_tap", "block_placed",    "level_solved",
                                         "block_picked_up", "block_flies_home"};
    SoundInfo s;
    s.sampleRate = kRate;
    if (number < 0 || number >= 8) {
        s.name = "sound" + std::to_string(number);
        return s;
    }
    s.name = kNames[number];
    switch (number) {
        case 0:
            s.samples = TitleJingle();
            break;
        case 2:
            s.samples = Pop(880, 520, 0.09, 0.1);
            break;
        case 3:
            s.samples = Pop(560, 300, 0.13, 0.35);
            break;
        case 4:
            s.samples = BlockPlaced();
            break;
        case 5:
            s.samples = LevelSolved();
            break;
        case 6:
            s.samples = BlockPickedUp();
            break;
        case 7:
            s.samples = BlockFliesHome();
            break;
        default:
            s.samples = ButtonClick();
            break;
    }
    return s;
}

}  // namespace tessera
