#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ArtPalette.hpp"
#include "art/GameArt.hpp"
#include "runtime/Assets.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {
namespace {

struct Pixel {
    double r, g, b, a;
};

Image Paint(const AssetRegistry& assets, const std::string& name, int frame) {
    const SpriteInfo& s = *assets.sprite(assets.findSprite(name));
    Image image(s.width, s.height);
    s.paint(image, PaintRequest{frame, 1, true});
    return image;
}

Pixel At(const Image& image, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return Pixel{image.rgba[i] / 255.0, image.rgba[i + 1] / 255.0, image.rgba[i + 2] / 255.0,
                 image.rgba[i + 3] / 255.0};
}

// `top` over an opaque colour.
Pixel Over(Pixel top, Color below) {
    auto mix = [&](double t, int b) { return t * top.a + b / 255.0 * (1 - top.a); };
    return Pixel{mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

double Luminance(Pixel p) {
    auto lin = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p.r) + 0.7152 * lin(p.g) + 0.0722 * lin(p.b);
}

double Contrast(Pixel a, Pixel b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The silhouette's slots against the board they lie on: the world's colour under the board
// frame's translucent face.
TEST(Legibility, EverySilhouetteStandsOutFromItsBoard) {
    AssetRegistry assets;
    RegisterGameArt(assets);
    Image board = Paint(assets, "board_frame", 0);
    for (int world = 0; world < kWorldCount; ++world) {
        SCOPED_TRACE(world);
        Image tile = Paint(assets, "solution_tile", world);
        Pixel slot = At(tile, 20, 20);
        ASSERT_EQ(slot.a, 1) << "the slot is opaque";
        Pixel ground = Over(At(board, 60, 60), WorldColour(world));
        EXPECT_GE(Contrast(slot, ground), 1.5);
    }
}

// The whole word lies on an almost opaque plate: decoration falling behind the title shows
// between the letters at a tenth of its strength at most.
TEST(Legibility, TheTitleCoversWhatFallsBehindIt) {
    AssetRegistry assets;
    RegisterGameArt(assets);
    const SpriteInfo& title = *assets.sprite(assets.findSprite("title"));
    Image image = Paint(assets, "title", title.frameCount - 1);
    TileTextStyle letters;  // the title's letters: 11.4 cells, 5 rows, TESSERA
    letters.cell = 11.4;
    letters.gap = 0.9;
    double w = TileTextWidth("TESSERA", letters);
    double h = TileTextHeight(letters);
    int low = 1000;
    for (int y = static_cast<int>(86 - h / 2); y <= static_cast<int>(86 + h / 2); ++y) {
        for (int x = static_cast<int>(210 - w / 2); x <= static_cast<int>(210 + w / 2); ++x) {
            low = std::min(low, static_cast<int>(std::lround(At(image, x, y).a * 255)));
        }
    }
    EXPECT_GE(low, 0.9 * 255);
}

}  // namespace
}  // namespace tessera
