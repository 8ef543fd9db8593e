#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/sdl/PixelRuns.hpp"

namespace tessera {
namespace {

// Packed pixels unpack to exactly what was packed, whatever mix of repeats and single pixels
// they hold; flat colour packs small.
TEST(PixelRunsTest, UnpacksToWhatWasPacked) {
    std::vector<std::vector<std::uint32_t>> cases = {
        {},
        {7},
        {1, 1},
        {1, 1, 1},
        {1, 2, 3, 4},
        {5, 5, 5, 5, 6, 7, 7, 7, 8, 8},
        {9, 1, 1, 1, 1, 2},
    };
    std::vector<std::uint32_t> gradient;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        gradient.push_back(0xFF000000u | (i / 7));  // runs of 7 between changes
    }
    cases.push_back(gradient);
    for (const auto& pixels : cases) {
        SCOPED_TRACE(pixels.size());
        PixelRuns runs(pixels);
        EXPECT_EQ(runs.count(), pixels.size());
        EXPECT_EQ(runs.unpacked(), pixels);
        for (std::size_t step : {1, 3, 64}) {
            std::vector<std::uint32_t> read(pixels.size() + step);
            PixelRuns::Reader reader(runs);
            std::size_t at = 0;
            while (std::size_t n = reader.read(read.data() + at, step)) {
                at += n;
            }
            read.resize(at);
            EXPECT_EQ(read, pixels) << "read " << step << " at a time";
        }
    }

    std::vector<std::uint32_t> flat(64 * 64, 0xFF336699u);
    PixelRuns packed(flat);
    EXPECT_EQ(packed.unpacked(), flat);
    EXPECT_LE(packed.bytes(), 8u);
}

// A picture kept packed comes back byte for byte.
TEST(PixelRunsTest, PackedImageComesBackWhole) {
    Image img(5, 3);
    for (std::size_t i = 0; i < img.rgba.size(); ++i) {
        img.rgba[i] = static_cast<std::uint8_t>(i < 20 ? 200 : i * 37);
    }
    Image back = PackedImage(img).unpacked();
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, img.rgba);
}

}  // namespace
}  // namespace tessera
