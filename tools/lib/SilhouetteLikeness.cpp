/*
 * Scores two shapes by packing each into row bit masks, sliding one over the other and counting
 * the bits they share. The best count over all offsets and four flips of the second shape becomes
 * intersection over union. Flipping only the second is enough, since flipping both alike changes
 * no overlap.
 */
#include "tools/lib/SilhouetteLikeness.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace tessera::tools {

namespace {

// A silhouette as one bit mask per row; columns beyond 64 do not take part.
std::vector<std::uint64_t> Rows(const Polyomino& shape) {
    Polyomino n = shape.normalized();
    std::vector<std::uint64_t> rows(static_cast<size_t>(n.height()), 0);
    for (const Cell& c : n.cells()) {
        if (c.column < 64) {
            rows[static_cast<size_t>(c.row)] |= std::uint64_t{1} << c.column;
        }
    }
    return rows;
}

// The most tiles the two share when b is moved anywhere over a.
int MostShared(const std::vector<std::uint64_t>& a, int widthA, const std::vector<std::uint64_t>& b,
               int widthB) {
    int best = 0;
    int rowsA = static_cast<int>(a.size());
    int rowsB = static_cast<int>(b.size());
    // Offsets start with b's last row on a's first and end with b's first row on a's last: for 2
    // rows in a and 3 in b, dy runs from -2 to 1.
    for (int dy = 1 - rowsB; dy < rowsA; ++dy) {
        for (int dx = 1 - widthB; dx < widthA; ++dx) {
            int shared = 0;
            for (int y = std::max(0, dy); y < std::min(rowsA, dy + rowsB); ++y) {
                std::uint64_t moved = dx >= 0 ? b[static_cast<size_t>(y - dy)] << dx
                                              : b[static_cast<size_t>(y - dy)] >> -dx;
                shared += std::popcount(a[static_cast<size_t>(y)] & moved);
            }
            best = std::max(best, shared);
        }
    }
    return best;
}

}  // namespace

double SilhouetteLikeness(const Polyomino& a, const Polyomino& b) {
    // Handled first, as two empty shapes would otherwise divide zero by zero.
    if (a.empty() || b.empty()) {
        return a.empty() && b.empty() ? 1.0 : 0.0;
    }
    std::vector<std::uint64_t> rowsA = Rows(a);
    // A half turn followed by a mirror is a flip about the other axis.
    Polyomino upsideDown = b.rotated().rotated().mirrored();
    int best = 0;
    for (const Polyomino& form : {b, b.mirrored(), upsideDown, upsideDown.mirrored()}) {
        best = std::max(best, MostShared(rowsA, a.width(), Rows(form), form.width()));
    }
    // Shared tiles are in both sizes, so they are taken off once: 10 and 8 tiles sharing 6 give 6
    // / 12 = 0.5.
    return static_cast<double>(best) / (a.size() + b.size() - best);
}

}  // namespace tessera::tools
