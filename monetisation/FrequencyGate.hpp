#pragma once

namespace tessera {

// A panel or ad shown at a number of solved levels: due at `first`, then every `frequency`
// solved levels after it. A frequency of 0 or less means only at `first`.
constexpr bool IsDueAtCount(int solved, int first, int frequency) {
    if (solved == first) {
        return true;
    }
    return frequency > 0 && solved > first && (solved - first) % frequency == 0;
}

}  // namespace tessera
