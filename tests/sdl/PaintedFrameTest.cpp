#include <gtest/gtest.h>

#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {
namespace {

// A sprite whose painter leaves everything clear but a 3 x 2 block at (2, 1): red with alpha
// 128 in the top row, opaque blue below.
SpriteInfo Marked(int nineSlice) {
    SpriteInfo info;
    info.width = 8;
    info.height = 6;
    info.nineSlice = nineSlice;
    info.paint = [](Image& img, const PaintRequest&) {
        for (int x = 2; x < 5; ++x) {
            std::uint8_t* top = img.pixel(x, 1);
            top[0] = 255;
            top[3] = 128;
            std::uint8_t* below = img.pixel(x, 2);
            below[2] = 255;
            below[3] = 255;
        }
    };
    return info;
}

// What a painted frame keeps until its texture is made: only the part that is not clear, in
// the texture's own format and packed (nine-slice sprites the whole picture, packed too, to be
// composed at new sizes), or the whole picture where the format is not one converted here.
TEST(PaintedFrameTest, KeepsOnlyThePartInTheTexturesFormat) {
    struct Case {
        Uint32 alphaFormat;
        int nineSlice;
        bool keepsImage;
        Uint32 red;  // the first pixel, as stored
        Uint32 blue;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, 0, false, 0x80FF0000u, 0xFF0000FFu},
        {SDL_PIXELFORMAT_ABGR8888, 0, false, 0x800000FFu, 0xFFFF0000u},
        {SDL_PIXELFORMAT_ARGB8888, 2, false, 0, 0},
        {SDL_PIXELFORMAT_RGBA8888, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << SDL_GetPixelFormatName(c.alphaFormat) << " nine-slice " << c.nineSlice);
        TextureFormats formats{c.alphaFormat, SDL_PIXELFORMAT_RGB888};
        PaintedFrame f = PaintedFrame::Paint(Marked(c.nineSlice), 0, 1, true, formats);
        ASSERT_TRUE(f.painted());
        EXPECT_FALSE(f.opaque);
        EXPECT_EQ(f.image != nullptr, c.keepsImage);
        if (c.keepsImage) {
            EXPECT_TRUE(f.pixels.empty());
            continue;
        }
        EXPECT_EQ(f.picture != nullptr, c.nineSlice > 0);
        if (c.nineSlice > 0) {
            Image whole = f.picture->unpacked();
            EXPECT_EQ(whole.width, 8);
            EXPECT_EQ(whole.pixel(3, 2)[2], 255);
            EXPECT_EQ(whole.pixel(3, 2)[3], 255);
            EXPECT_EQ(f.part.w * f.part.h, 48) << "drawn unstretched, the whole picture";
            EXPECT_EQ(f.pixels.count(), 48u);
            continue;
        }
        EXPECT_EQ(f.part.x, 2);
        EXPECT_EQ(f.part.y, 1);
        EXPECT_EQ(f.part.w, 3);
        EXPECT_EQ(f.part.h, 2);
        EXPECT_EQ(f.format, c.alphaFormat);
        std::vector<Uint32> pixels = f.pixels.unpacked();
        ASSERT_EQ(pixels.size(), 6u);
        EXPECT_EQ(pixels[0], c.red);
        EXPECT_EQ(pixels[3], c.blue);
        EXPECT_EQ(pixels[2], c.red) << "a row of one colour";
    }
}

// A large picture that is cut keeps its pieces only; a painter that changes the picture's size
// paints nothing.
TEST(PaintedFrameTest, CutPicturesKeepTheirPiecesOnly) {
    SpriteInfo big;
    big.width = 200;
    big.height = 100;
    big.paint = [](Image& img, const PaintRequest&) {
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                img.pixel(x, y)[3] = static_cast<std::uint8_t>(x);
            }
        }
    };
    TextureFormats formats;
    PiecePlan plan;
    PaintedFrame f = PaintedFrame::Paint(big, 0, 1, true, formats, &plan);
    ASSERT_TRUE(f.painted());
    EXPECT_TRUE(f.cut);
    EXPECT_FALSE(f.pieces.empty());
    EXPECT_EQ(f.image, nullptr);
    EXPECT_TRUE(f.pixels.empty());

    SpriteInfo resized = big;
    resized.paint = [](Image& img, const PaintRequest&) { img = Image(3, 3); };
    EXPECT_FALSE(PaintedFrame::Paint(resized, 0, 1, true, formats, &plan).painted());
}

}  // namespace
}  // namespace tessera
