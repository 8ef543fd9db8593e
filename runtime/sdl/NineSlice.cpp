/*
 * Resizes a picture in two stages: each axis gets a table of source positions, then every output
 * pixel blends the four source pixels around its pair of positions. The axes are independent, so
 * the corner and middle rules are worked out once per column and row.
 */
#include "runtime/sdl/NineSlice.hpp"

#include <algorithm>
#include <cmath>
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

void Sample(const Image& src, double sx, double sy, std::uint8_t* out) {
    int x0 = static_cast<int>(sx);
    int y0 = static_cast<int>(sy);
    int x1 = std::min(x0 + 1, src.width - 1);
    int y1 = std::min(y0 + 1, src.height - 1);
    double fx = sx - x0;
    double fy = sy - y0;
    const std::uint8_t* p[4] = {src.pixel(x0, y0), src.pixel(x1, y0), src.pixel(x0, y1),
                                src.pixel(x1, y1)};
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double a = 0;
    double c[3] = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Half opaque red and half clear gives a = 127.5 and red 255 * 127.5 / 127.5 = 255: the
        // colour stays full and only alpha drops.
        double alpha = p[i][3] * w[i];
        a += alpha;
        for (int k = 0; k < 3; ++k) {
            c[k] += p[i][k] * alpha;
        }
    }
    for (int k = 0; k < 3; ++k) {
        out[k] =
            a > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(c[k] / a, 0.0, 255.0))) : 0;
    }
    out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 255.0)));
}

}  // namespace

Image ComposeNineSlice(const Image& src, int srcCorner, int width, int height, int dstCorner) {
    Image out(std::max(width, 0), std::max(height, 0));
    if (src.width <= 0 || src.height <= 0 || out.width == 0 || out.height == 0) {
        return out;
    }
    // At most half the shorter side, so opposite corners cannot overlap and the middle is never
    // negative.
    srcCorner = std::clamp(srcCorner, 0, std::min(src.width, src.height) / 2);
    dstCorner = std::clamp(dstCorner, 0, std::min(out.width, out.height) / 2);
    std::vector<double> xs = AxisMap(src.width, srcCorner, out.width, dstCorner);
    std::vector<double> ys = AxisMap(src.height, srcCorner, out.height, dstCorner);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            Sample(src, xs[static_cast<std::size_t>(x)], ys[static_cast<std::size_t>(y)],
                   out.pixel(x, y));
        }
    }
    return out;
}

}  // namespace tessera
