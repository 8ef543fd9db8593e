#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace tessera {

// A band of an image's rows: `first` inclusive, `last` exclusive. By default every row.
struct ImageRows {
    int first = 0;
    int last = std::numeric_limits<int>::max();
};

// A picture in memory: rows of RGBA pixels, straight (not premultiplied) alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* pixel(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    // Not empty, and its bytes are all of its pixels.
    bool holdsEveryPixel() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace tessera
