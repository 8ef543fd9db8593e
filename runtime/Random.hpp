#pragma once

#include <cstdint>
#include <random>

namespace tessera {

// The game's random generator: seeding, a uniform real between two bounds, a uniform whole
// number in an inclusive range.
class Random {
  public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    // Seeds from a varying source, unless a fixed seed was forced (--seed).
    void randomize();
    void forceSeed(std::uint64_t value);

    // A uniform real in [min(a, b), max(a, b)).
    double real(double a, double b);
    // A uniform whole number in [min(a, b), max(a, b)].
    std::int64_t whole(std::int64_t a, std::int64_t b);

  private:
    std::mt19937_64 engine_{0};
    bool forced_ = false;
    std::uint64_t forcedSeed_ = 0;
};

}  // namespace tessera
