#include <gtest/gtest.h>

#include <random>

#include "runtime/sdl/NineSlice.hpp"

namespace tessera {
namespace {

Image Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    Image img(w, h);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

std::vector<int> PixelAt(const Image& img, int x, int y) {
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Composed at its own size with its own corners, a picture comes back as it is (clear pixels
// as clear black); a flat picture stays flat at any size, however faint its alpha.
TEST(NineSliceTest, ItsOwnSizeGivesThePictureAndFlatStaysFlat) {
    std::mt19937 noise(3);
    Image src(37, 23);
    for (std::size_t i = 0; i < src.rgba.size(); i += 4) {
        for (int k = 0; k < 4; ++k) {
            src.rgba[i + k] = static_cast<std::uint8_t>(noise() % 256);
        }
        if (i % 12 == 0) {
            src.rgba[i + 3] = 0;
        }
    }
    Image same = ComposeNineSlice(src, 6, 37, 23, 6);
    Image expected = src;
    for (std::size_t i = 0; i < expected.rgba.size(); i += 4) {
        if (expected.rgba[i + 3] == 0) {
            expected.rgba[i] = expected.rgba[i + 1] = expected.rgba[i + 2] = 0;
        }
    }
    EXPECT_TRUE(same.rgba == expected.rgba);

    for (std::uint8_t alpha : {1, 77, 255}) {
        Image flat = ComposeNineSlice(Filled(20, 12, 10, 200, 30, alpha), 5, 963, 151, 11);
        EXPECT_TRUE(flat.rgba == Filled(963, 151, 10, 200, 30, alpha).rgba) << int{alpha};
    }
}

// Between two pixels the colours mix by their alpha (a clear pixel's colour takes no part),
// halves rounding up.
TEST(NineSliceTest, NeighboursMixByTheirAlpha) {
    Image src(2, 1);
    std::uint8_t red[4] = {255, 0, 0, 255};
    std::uint8_t blue[4] = {0, 0, 255, 255};
    std::uint8_t clearGreen[4] = {0, 255, 0, 0};
    std::copy(red, red + 4, src.pixel(0, 0));
    std::copy(blue, blue + 4, src.pixel(1, 0));
    Image mixed = ComposeNineSlice(src, 0, 3, 1, 0);
    EXPECT_EQ(PixelAt(mixed, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(mixed, 1, 0), (std::vector<int>{128, 0, 128, 255}));
    EXPECT_EQ(PixelAt(mixed, 2, 0), (std::vector<int>{0, 0, 255, 255}));

    std::copy(clearGreen, clearGreen + 4, src.pixel(1, 0));
    Image faded = ComposeNineSlice(src, 0, 3, 1, 0);
    EXPECT_EQ(PixelAt(faded, 1, 0), (std::vector<int>{255, 0, 0, 128}));
    EXPECT_EQ(PixelAt(faded, 2, 0), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tessera
