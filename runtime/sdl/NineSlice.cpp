#include "runtime/sdl/NineSlice.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tessera {

namespace {

// Where the centre of each output pixel along one axis samples the picture (picture pixels).
std::vector<double> AxisMap(int srcSize, int srcCorner, int dstSize, int dstCorner) {
    std::vector<double> map(static_cast<std::size_t>(dstSize));
    // With source 24, corner 8, output 96 and corner 16, corners step by 0.5 and the middle by 8 /
    // 64 = 0.125. Pixel 15 samples 15.5 * 0.5 - 0.5 = 7.25, and pixel 20 samples 8 + 4.5 * 0.125 -
    // 0.5 = 8.0625.
    double cornerScale = dstCorner > 0 ? static_cast<double>(srcCorner) / dstCorner : 0;
    double middleDst = dstSize - 2.0 * dstCorner;
    double middleSrc = srcSize - 2.0 * srcCorner;
    for (int d = 0; d < dstSize; ++d) {
        double centre = d + 0.5;
        double s = 0;
        if (centre < dstCorner) {
            s = centre * cornerScale;
        } else if (centre > dstSize - dstCorner) {
            s = srcSize - (dstSize - centre) * cornerScale;
        } else {
            s = srcCorner + (centre - dstCorner) * (middleDst > 0 ? middleSrc / middleDst : 0);
        }
        // Subtracting half turns a position into an index between pixel centres; the clamp keeps
        // it inside the picture.
        map[static_cast<std::size_t>(d)] = std::clamp(s - 0.5, 0.0, srcSize - 1.0);
    }
    return map;
}

// Where one output pixel samples along an axis: the two picture pixels and the weight of the
// second.
struct Tap {
    int first = 0;
    int second = 0;
    double weight = 0;
};

std::vector<Tap> Taps(const std::vector<double>& map, int srcSize) {
    std::vector<Tap> taps(map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        int first = static_cast<int>(map[i]);
        taps[i] = Tap{first, std::min(first + 1, srcSize - 1), map[i] - first};
    }
    return taps;
}

// std::lround of a value in 0 ... 255, without the call: halves round up.
std::uint8_t RoundByte(double v) {
    int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - whole >= 0.5 ? 1 : 0));
}

// Bilinear, weighted by alpha: colours of clear pixels take no part. Where the four pixels are
// the same (most of a picture of flat colours), that pixel is the result: the weights add up to
// one within far less than the half that rounding would need to come out otherwise.
void Sample(const Image& src, const Tap& tx, const Tap& ty, std::uint8_t* out) {
    double fx = tx.weight;
    double fy = ty.weight;
    const std::uint8_t* p[4] = {src.pixel(tx.first, ty.first), src.pixel(tx.second, ty.first),
                                src.pixel(tx.first, ty.second), src.pixel(tx.second, ty.second)};
    if (std::memcmp(p[0], p[1], 4) == 0 && std::memcmp(p[0], p[2], 4) == 0 &&
        std::memcmp(p[0], p[3], 4) == 0) {
        if (p[0][3] > 0) {
            std::memcpy(out, p[0], 4);
        } else {
            std::memset(out, 0, 4);
        }
        return;
    }
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0;
    double c[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        double alpha = p[i][3] * w[i];
        a += alpha;
        for (int k = 0; k < 3; ++k) {
            c[k] += p[i][k] * alpha;
        }
    }
    for (int k = 0; k < 3; ++k) {
        out[k] = a > 0 ? RoundByte(std::clamp(c[k] / a, 0.0, 255.0)) : 0;
    }
    out[3] = RoundByte(std::clamp(a, 0.0, 255.0));
}

}  // namespace

Image ComposeNineSlice(const Image& src, int srcCorner, int width, int height, int dstCorner) {
    Image out(std::max(width, 0), std::max(height, 0));
    if (src.width <= 0 || src.height <= 0 || out.width == 0 || out.height == 0) {
        return out;
    }
    srcCorner = std::clamp(srcCorner, 0, std::min(src.width, src.height) / 2);
    dstCorner = std::clamp(dstCorner, 0, std::min(out.width, out.height) / 2);
    std::vector<Tap> xs = Taps(AxisMap(src.width, srcCorner, out.width, dstCorner), src.width);
    std::vector<Tap> ys = Taps(AxisMap(src.height, srcCorner, out.height, dstCorner), src.height);
    for (int y = 0; y < out.height; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        std::uint8_t* row = out.pixel(0, y);
        for (int x = 0; x < out.width; ++x) {
            Sample(src, xs[static_cast<std::size_t>(x)], ty, row + 4 * x);
        }
    }
    return out;
}

}  // namespace tessera
