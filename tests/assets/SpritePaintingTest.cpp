#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/GameArt.hpp"
#include "runtime/Assets.hpp"

namespace tessera {
namespace {

struct ArtFixture : ::testing::Test {
    AssetRegistry assets;
    GameArt art = RegisterGameArt(assets);

    const SpriteInfo& sprite(const std::string& name) const {
        SpriteId id = assets.findSprite(name);
        EXPECT_NE(id, kNoSprite) << name;
        return *assets.sprite(id);
    }
};

Image Paint(const SpriteInfo& s, int frame, double scale = 1, bool antialias = true) {
    Image image(static_cast<int>(std::lround(s.width * scale)),
                static_cast<int>(std::lround(s.height * scale)));
    s.paint(image, PaintRequest{frame, scale, antialias});
    return image;
}

int VisiblePixels(const Image& image) {
    int n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        n += image.rgba[i] > 0 ? 1 : 0;
    }
    return n;
}

// A picture painted a band of rows at a time, top to bottom, is the picture painted whole: the
// band edges (7 rows, across the canvas's 8-pixel blocks) leave no mark, and the clear pixels'
// colours are bled once, after the last band.
TEST_F(ArtFixture, PaintingInBandsGivesTheWholePicture) {
    for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
        const SpriteInfo& s = *assets.sprite(id);
        for (double scale : {1.0, 1.625}) {
            for (int f : {0, s.frameCount - 1}) {
                Image whole = Paint(s, f, scale);
                Image bands(whole.width, whole.height);
                for (int row = 0; row < bands.height; row += 7) {
                    s.paint(bands, PaintRequest{f, scale, true, ImageRows{row, row + 7}});
                }
                ASSERT_TRUE(bands.rgba == whole.rgba)
                    << s.name << " frame " << f << " scale " << scale;
            }
        }
    }
}

TEST_F(ArtFixture, EveryFramePaintsInsideItsImageAtEveryScale) {
    for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
        const SpriteInfo& s = *assets.sprite(id);
        for (double scale : {1.0, 2.0, 0.5, 1.37, 3.0}) {
            // Every frame at the two common scales, the ends of the range at odd ones.
            bool common = scale == 1.0 || scale == 2.0;
            for (int f = 0; f < s.frameCount; f += common ? 1 : std::max(1, s.frameCount - 1)) {
                Image image = Paint(s, f, scale);
                std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
                ASSERT_EQ(image.rgba.size(), expected) << s.name << " frame " << f;
                if (s.name == "grid_area") {
                    EXPECT_EQ(VisiblePixels(image), 0) << "grid_area must stay transparent";
                } else {
                    EXPECT_GT(VisiblePixels(image), 0)
                        << s.name << " frame " << f << " scale " << scale;
                }
            }
        }
    }
}

TEST_F(ArtFixture, PaintingIsDeterministic) {
    for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
        const SpriteInfo& s = *assets.sprite(id);
        for (int f : {0, s.frameCount - 1}) {
            EXPECT_TRUE(Paint(s, f, 1.5).rgba == Paint(s, f, 1.5).rgba) << s.name << " frame " << f;
        }
    }
}

TEST_F(ArtFixture, OddRequestsNeverCrashOrSpill) {
    const SpriteInfo& panel = sprite("world_panel");
    // Frames out of range fold back into the sprite's own frames.
    EXPECT_TRUE(Paint(panel, -1).rgba == Paint(panel, panel.frameCount - 1).rgba);
    EXPECT_TRUE(Paint(panel, panel.frameCount + 2).rgba == Paint(panel, 2).rgba);
    // A scale of nothing, or an image that does not match the request, paints nothing outside.
    for (double scale : {0.0, -2.0, std::nan("")}) {
        Image empty(0, 0);
        panel.paint(empty, PaintRequest{0, scale, true});
        EXPECT_TRUE(empty.rgba.empty());
    }
    Image small(10, 7);
    panel.paint(small, PaintRequest{0, 3.0, true});
    EXPECT_EQ(small.rgba.size(), 10u * 7u * 4u);
}

// Frames that stand for different things must look different.
TEST_F(ArtFixture, DistinctFramesDiffer) {
    const std::vector<std::string> perFrame{"solution_tile",
                                            "block_border",
                                            "game_back_button",
                                            "level_completed_sign",
                                            "title",
                                            "button_play",
                                            "button_sound",
                                            "world_panel",
                                            "world_back_button",
                                            "level_panel",
                                            "level_solved_mark",
                                            "level_back_button",
                                            "rate_now_button",
                                            "maybe_later_button",
                                            "clear_data_button",
                                            "background_image_0",
                                            "background_image_1",
                                            "background_image_2"};
    for (const std::string& name : perFrame) {
        const SpriteInfo& s = sprite(name);
        ASSERT_GT(s.frameCount, 1) << name;
        std::vector<Image> frames;
        for (int f = 0; f < s.frameCount; ++f) {
            frames.push_back(Paint(s, f));
        }
        for (int a = 0; a < s.frameCount; ++a) {
            for (int b = a + 1; b < s.frameCount; ++b) {
                EXPECT_TRUE(frames[a].rgba != frames[b].rgba)
                    << name << " frames " << a << " and " << b << " look the same";
            }
        }
    }
}

struct Look {
    int top = -1;           // first row with a mostly opaque pixel
    double brightness = 0;  // mean of r + g + b over opaque pixels
};

Look LookOf(const Image& image) {
    Look look;
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            if (p[3] > 200) {
                if (look.top < 0) {
                    look.top = y;
                }
                sum += p[0] + p[1] + p[2];
                ++n;
            }
        }
    }
    look.brightness = n > 0 ? sum / n : 0;
    return look;
}

// Pressed looks darker and sits a couple of pixels lower, for every button and world.
TEST_F(ArtFixture, PressedButtonsAreDarkerAndLower) {
    struct Button {
        std::string name;
        int pairs;
    };
    const std::vector<Button> buttons{{"game_back_button", kWorldCount},
                                      {"level_back_button", kWorldCount},
                                      {"world_back_button", 1},
                                      {"button_play", 1},
                                      {"rate_now_button", 1},
                                      {"maybe_later_button", 1},
                                      {"clear_data_button", 1}};
    for (const Button& b : buttons) {
        const SpriteInfo& s = sprite(b.name);
        for (int pair = 0; pair < b.pairs; ++pair) {
            Look normal = LookOf(Paint(s, 2 * pair));
            Look pressed = LookOf(Paint(s, 2 * pair + 1));
            EXPECT_GE(pressed.top - normal.top, 2) << b.name << " pair " << pair;
            EXPECT_LT(pressed.brightness, normal.brightness) << b.name << " pair " << pair;
        }
    }
}

TEST_F(ArtFixture, TitleHonoursTheAntialiasingSwitchAndEndsComplete) {
    const SpriteInfo& title = sprite("title");
    ASSERT_TRUE(title.vector);
    int last = title.frameCount - 1;
    auto partial = [](const Image& image) {
        int n = 0;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            n += image.rgba[i] > 0 && image.rgba[i] < 255 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(partial(Paint(title, last, 1, false)), 0);
    EXPECT_GT(partial(Paint(title, last, 1, true)), 100);
    // The tiles drop into grey slots: the first frame shows the slots, the middle some
    // coloured tiles, the last all of them.
    auto coloured = [](const Image& image) {
        int n = 0;
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            const std::uint8_t* p = &image.rgba[i];
            int spread = std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
            n += p[3] == 255 && spread > 60 ? 1 : 0;
        }
        return n;
    };
    int first = coloured(Paint(title, 0));
    int middle = coloured(Paint(title, last / 2));
    int end = coloured(Paint(title, last));
    EXPECT_LT(first, end / 20);
    EXPECT_GT(middle, first);
    EXPECT_GT(end, middle);
}

// Squares are drawn tinted by the block's colour and butt edge to edge, so each must be an
// opaque, near-white square.
TEST_F(ArtFixture, BlockSquareIsOpaqueNearWhite) {
    for (double scale : {1.0, 1.5}) {
        Image square = Paint(sprite("block_square"), 0, scale);
        for (std::size_t i = 0; i < square.rgba.size(); i += 4) {
            ASSERT_EQ(square.rgba[i + 3], 255);
            ASSERT_GE(std::min({square.rgba[i], square.rgba[i + 1], square.rgba[i + 2]}), 220);
        }
    }
}

}  // namespace
}  // namespace tessera
