#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "art/GameArt.hpp"
#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {
namespace {

constexpr double kAll = std::numeric_limits<double>::infinity();
const TextureFormats kFormats{SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888};

// A 10 x 100 sprite whose painter notes the rows it is asked for and paints each row's number.
struct BandSprite {
    std::vector<ImageRows> asked;
    SpriteInfo info;

    BandSprite() {
        info.name = "bands";
        info.width = 10;
        info.height = 100;
        info.paint = [this](Image& image, const PaintRequest& request) {
            asked.push_back(request.rows);
            for (int y = request.rows.first; y < std::min(request.rows.last, image.height); ++y) {
                for (int x = 0; x < image.width; ++x) {
                    std::uint8_t* px = image.pixel(x, y);
                    px[0] = static_cast<std::uint8_t>(y);
                    px[3] = 255;
                }
            }
        };
    }
};

// Painting a little at a time: the fewest rows each call when no time is left, in order, until
// every row is painted; the frame is the one painted whole.
TEST(FramePaintingTest, PaintsBandByBandIntoTheWholeFrame) {
    BandSprite sprite;
    FramePainting painting(sprite.info, 0, 2.0, true, kFormats, std::nullopt);  // 200 rows
    int calls = 0;
    while (!painting.paintFor(0)) {
        ++calls;
        ASSERT_EQ(sprite.asked.size(), static_cast<std::size_t>(calls));
    }
    ASSERT_EQ(sprite.asked.size(), 25u);  // 200 rows in bands of 8
    for (std::size_t i = 0; i < sprite.asked.size(); ++i) {
        EXPECT_EQ(sprite.asked[i].first, static_cast<int>(i) * FramePainting::kFewestBandRows);
        EXPECT_EQ(sprite.asked[i].last,
                  std::min(200, static_cast<int>(i + 1) * FramePainting::kFewestBandRows));
    }
    PaintedFrame banded = painting.finish();
    EXPECT_EQ(sprite.asked.size(), 25u) << "nothing is painted twice";

    BandSprite again;
    PaintedFrame whole = PaintedFrame::Paint(again.info, 0, 2.0, true, kFormats);
    ASSERT_EQ(again.asked.size(), 1u) << "painted whole in one request";
    EXPECT_EQ(again.asked[0].first, 0);
    EXPECT_EQ(again.asked[0].last, 200);
    ASSERT_TRUE(banded.painted());
    EXPECT_TRUE(banded.pixels.unpacked() == whole.pixels.unpacked());
    EXPECT_EQ(banded.pixels.count(), 20u * 200u);
    EXPECT_EQ(banded.width, 20);
    EXPECT_EQ(banded.height, 200);
    EXPECT_TRUE(banded.opaque);
}

// Once some bands are painted, the rest can be asked for at once (a frame needed now).
TEST(FramePaintingTest, TheRestAtOnce) {
    BandSprite sprite;
    FramePainting painting(sprite.info, 0, 1.0, true, kFormats, std::nullopt);
    EXPECT_FALSE(painting.paintFor(0));
    EXPECT_TRUE(painting.paintFor(kAll));
    ASSERT_EQ(sprite.asked.size(), 2u);
    EXPECT_EQ(sprite.asked[1].first, FramePainting::kFewestBandRows);
    EXPECT_EQ(sprite.asked[1].last, 100);
    PaintedFrame frame = painting.finish();
    ASSERT_EQ(frame.pixels.count(), 10u * 100u);
    EXPECT_EQ(frame.pixels.unpacked()[99 * 10 + 3], 0xFF000000u | 99u) << "the last row, red 99";
}

// With time to spare, a call paints on, in larger bands, until the time is up or it is done.
TEST(FramePaintingTest, PaintsOnWhileTimeIsLeft) {
    BandSprite sprite;
    FramePainting painting(sprite.info, 0, 20.0, true, kFormats, std::nullopt);  // 2000 rows
    EXPECT_TRUE(painting.paintFor(60));
    ASSERT_GE(sprite.asked.size(), 2u);
    EXPECT_LT(sprite.asked.size(), 2000u / FramePainting::kFewestBandRows);
    int next = 0;
    for (const ImageRows& rows : sprite.asked) {
        EXPECT_EQ(rows.first, next);
        EXPECT_LE(rows.last - rows.first, FramePainting::kMostBandRows);
        next = rows.last;
    }
    EXPECT_EQ(next, 2000);
}

// Runs the bands one after the other, in a shuffled order, noting how many there were.
FramePainting::Together Shuffled(int* bandsRun) {
    return [bandsRun](int bands, const std::function<void(int)>& band) {
        std::vector<int> order(static_cast<std::size_t>(bands));
        for (int i = 0; i < bands; ++i) {
            order[static_cast<std::size_t>(i)] = i;
        }
        std::mt19937 shuffle(7);
        std::shuffle(order.begin(), order.end(), shuffle);
        for (int i : order) {
            band(i);
        }
        *bandsRun += bands;
    };
}

// Painted all at once in bands, the middle ones in any order: the first rows alone, the
// middle bands, the last band alone; every row once, and the frame painted whole. The shipped
// art too (whose painters go over the whole picture once its last rows are painted), at a
// phone's scale.
TEST(FramePaintingTest, BandsPaintedTogetherGiveThePictureWhole) {
    BandSprite sprite;
    FramePainting painting(sprite.info, 0, 2.0, true, kFormats, std::nullopt);  // 200 rows
    int bands = 0;
    painting.paintAllTogether(Shuffled(&bands));
    EXPECT_TRUE(painting.done());
    ASSERT_FALSE(sprite.asked.empty());
    EXPECT_EQ(sprite.asked[0].first, 0);
    EXPECT_EQ(sprite.asked[0].last, FramePainting::kFewestBandRows);
    EXPECT_EQ(bands + 2, static_cast<int>(sprite.asked.size()));
    EXPECT_EQ(sprite.asked.back().last, 200) << "the band that finishes the picture comes last";
    std::vector<int> times(200, 0);
    for (const ImageRows& rows : sprite.asked) {
        EXPECT_LE(rows.last - rows.first, FramePainting::kSideBySideBandRows);
        for (int y = rows.first; y < rows.last; ++y) {
            ++times[static_cast<std::size_t>(y)];
        }
    }
    EXPECT_EQ(std::count(times.begin(), times.end(), 1), 200) << "every row once";
    BandSprite again;
    EXPECT_TRUE(painting.finish().pixels.unpacked() ==
                PaintedFrame::Paint(again.info, 0, 2.0, true, kFormats).pixels.unpacked());

    AssetRegistry assets;
    RegisterGameArt(assets);
    for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
        const SpriteInfo& info = *assets.sprite(id);
        FramePainting banded(info, 0, 2.25, true, kFormats, std::nullopt);
        banded.paintAllTogether(Shuffled(&bands));
        PaintedFrame together = banded.finish();
        PaintedFrame whole = PaintedFrame::Paint(info, 0, 2.25, true, kFormats);
        EXPECT_TRUE(together.pixels.unpacked() == whole.pixels.unpacked()) << info.name;
        EXPECT_TRUE(together.part.x == whole.part.x && together.part.w == whole.part.w &&
                    together.part.y == whole.part.y && together.part.h == whole.part.h)
            << info.name;
    }
}

// A picture of the frame painted elsewhere is taken instead of painting, when nothing is
// painted yet and it has the frame's size; a painting can also give its picture alone.
TEST(FramePaintingTest, APicturePaintedElsewhereIsTakenWhenItFits) {
    BandSprite elsewhere;
    std::shared_ptr<Image> picture =
        FramePainting(elsewhere.info, 0, 2.0, true, kFormats, std::nullopt).takePicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->height, 200);

    BandSprite sprite;
    FramePainting wrongSize(sprite.info, 0, 1.0, true, kFormats, std::nullopt);
    EXPECT_FALSE(wrongSize.takePainted(picture));
    FramePainting started(sprite.info, 0, 2.0, true, kFormats, std::nullopt);
    started.paintFor(0);
    EXPECT_FALSE(started.takePainted(picture)) << "part of it is painted already";
    sprite.asked.clear();

    FramePainting painting(sprite.info, 0, 2.0, true, kFormats, std::nullopt);
    ASSERT_TRUE(painting.takePainted(picture));
    EXPECT_TRUE(painting.done());
    PaintedFrame frame = painting.finish();
    EXPECT_TRUE(sprite.asked.empty()) << "nothing painted again";
    BandSprite whole;
    EXPECT_TRUE(frame.pixels.unpacked() ==
                PaintedFrame::Paint(whole.info, 0, 2.0, true, kFormats).pixels.unpacked());
}

// A painter that changes the picture's size paints nothing, however it is painted.
TEST(FramePaintingTest, APainterThatResizesPaintsNothing) {
    SpriteInfo info;
    info.name = "grows";
    info.width = 10;
    info.height = 100;
    info.paint = [](Image& image, const PaintRequest&) { image = Image(5, 5); };
    FramePainting painting(info, 0, 1.0, true, kFormats, std::nullopt);
    EXPECT_TRUE(painting.paintFor(0)) << "nothing more to paint";
    EXPECT_FALSE(painting.finish().painted());
    EXPECT_EQ(PaintedFrame::Paint(info, 0, 1.0, true, kFormats).painted(), false);
    FramePainting together(info, 0, 1.0, true, kFormats, std::nullopt);
    together.paintAllTogether([](int, const std::function<void(int)>&) {
        ADD_FAILURE() << "no band is painted beside a painter that resized the picture";
    });
    EXPECT_FALSE(together.finish().painted());
}

}  // namespace
}  // namespace tessera
