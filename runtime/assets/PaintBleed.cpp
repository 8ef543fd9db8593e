/*
 * Colours the fully transparent pixels of an image from the pixels directly around them, in one
 * pass. Colour spreads by a single pixel, since a filled pixel keeps alpha 0 and passes nothing
 * on.
 */
#include "runtime/assets/PaintBleed.hpp"

#include <algorithm>

namespace tessera {

void BleedIntoTransparent(Image& image) {
    // The buffer must hold exactly four bytes per pixel, or the neighbour reads below could leave
    // it.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return;
    }
    // Only transparent pixels change, and they weigh nothing in their neighbours' sums, so the
    // image can be changed in place.
    for (int y = 0; y < image.height; ++y) {
        int y0 = std::max(y - 1, 0);
        int y1 = std::min(y + 1, image.height - 1);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            if (p[3] != 0) {
                continue;
            }
            int x0 = std::max(x - 1, 0);
            int x1 = std::min(x + 1, image.width - 1);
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
                // Adding half the weight rounds to nearest: values 10 and 11 with alphas 100 and
                // 200 give 3350 / 300 = 11, where plain division gives 10.
                p[0] = static_cast<std::uint8_t>((r + weight / 2) / weight);
                p[1] = static_cast<std::uint8_t>((g + weight / 2) / weight);
                p[2] = static_cast<std::uint8_t>((b + weight / 2) / weight);
            }
        }
    }
}

}  // namespace tessera
