#include "runtime/paint/PaintBleed.hpp"

#include <algorithm>
#include <vector>

namespace tessera {

namespace {

// The first and one past the last painted column of every row (first == last: none).
struct Span {
    int first = 0;
    int last = 0;
};

std::vector<Span> PaintedSpans(const Image& image) {
    std::vector<Span> spans(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        Span& s = spans[static_cast<std::size_t>(y)];
        s.first = image.width;
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y)[3] != 0) {
                s.first = std::min(s.first, x);
                s.last = x + 1;
            }
        }
        s.first = std::min(s.first, s.last);
    }
    return spans;
}

void Bleed(Image& image, int x, int y) {
    int x0 = std::max(x - 1, 0);
    int x1 = std::min(x + 1, image.width - 1);
    int y0 = std::max(y - 1, 0);
    int y1 = std::min(y + 1, image.height - 1);
    unsigned r = 0, g = 0, b = 0, weight = 0;
    for (int ny = y0; ny <= y1; ++ny) {
        const std::uint8_t* n = image.pixel(x0, ny);
        for (int nx = x0; nx <= x1; ++nx, n += 4) {
            unsigned a = n[3];
            r += n[0] * a;
            g += n[1] * a;
            b += n[2] * a;
            weight += a;
        }
    }
    if (weight > 0) {
        std::uint8_t* p = image.pixel(x, y);
        p[0] = static_cast<std::uint8_t>((r + weight / 2) / weight);
        p[1] = static_cast<std::uint8_t>((g + weight / 2) / weight);
        p[2] = static_cast<std::uint8_t>((b + weight / 2) / weight);
    }
}

}  // namespace

void BleedIntoTransparent(Image& image) {
    if (!image.holdsEveryPixel()) {
        return;
    }
    // Only transparent pixels change, and they weigh nothing in their neighbours' sums, so the
    // image can be changed in place. Columns far from any painted pixel are skipped.
    std::vector<Span> spans = PaintedSpans(image);
    for (int y = 0; y < image.height; ++y) {
        int from = image.width;
        int to = 0;
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
            const Span& s = spans[static_cast<std::size_t>(ny)];
            if (s.first < s.last) {
                from = std::min(from, s.first - 1);
                to = std::max(to, s.last + 1);
            }
        }
        for (int x = std::max(from, 0); x < std::min(to, image.width); ++x) {
            if (image.pixel(x, y)[3] == 0) {
                Bleed(image, x, y);
            }
        }
    }
}

}  // namespace tessera
