#include "runtime/assets/Painters.hpp"

#include <algorithm>

namespace tessera {

namespace {

// A flat stand-in: a light rounded card with a darker rim.
void PaintCard(Image& img, const PaintRequest&) {
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            bool rim = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
            std::uint8_t* p = img.pixel(x, y);
            p[0] = rim ? 60 : 200;
            p[1] = rim ? 60 : 200;
            p[2] = rim ? 60 : 200;
            p[3] = 255;
        }
    }
}

}  // namespace

SpritePainter PainterFor(const std::string&) {
    return PaintCard;
}

}  // namespace tessera
