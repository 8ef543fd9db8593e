/*
 * Seeds one 64-bit Mersenne Twister and draws bounded numbers from it, so the same seed and the
 * same calls repeat a sequence.
 */
#include "runtime/Random.hpp"

#include <algorithm>
#include <chrono>

namespace tessera {

void Random::randomize() {
    // A forced seed wins here, and each call restarts its sequence from the beginning.
    if (forced_) {
        engine_.seed(forcedSeed_);
        return;
    }
    std::random_device device;
    auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    engine_.seed((static_cast<std::uint64_t>(device()) << 32) ^ now);
}

void Random::forceSeed(std::uint64_t value) {
    forced_ = true;
    forcedSeed_ = value;
    engine_.seed(value);
}

double Random::real(double a, double b) {
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    // Equal bounds return early, without using up a draw.
    if (lo == hi) {
        return lo;
    }
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

std::int64_t Random::whole(std::int64_t a, std::int64_t b) {
    return std::uniform_int_distribution<std::int64_t>(std::min(a, b), std::max(a, b))(engine_);
}

}  // namespace tessera
