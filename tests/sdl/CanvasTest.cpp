#include <gtest/gtest.h>

#include "runtime/DrawContext.hpp"

#include <filesystem>

#include "runtime/Journal.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "tests/support/SurfaceScreen.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera {
namespace {

using testing::TempDir;
using testing::TestRuntime;

// Alpha is left out, so comparisons look at colour alone.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb At(const Image& img, int x, int y) {
    const std::uint8_t* p = img.pixel(x, y);
    return Rgb{p[0], p[1], p[2]};
}

// Lets a failed comparison print the colours as numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The draw list as the software rasteriser paints it at `size`.
std::optional<Image> Rasterize(const DrawList& list, const AssetRegistry& assets, Size size,
                               std::string* why) {
    // The journal and the quiet log live only for this call, so messages from rendering do not
    // reach the test; a failure shows as an empty result with the reason in `why`.
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    SoftwareRasterizer raster(log, {});
    return raster.render(list, assets, size, why);
}

// x1 and y1 are exclusive. The bytes are overwritten, alpha included, with no blending.
void Fill(Image& img, int x0, int y0, int x1, int y1, Rgb c, int a) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = img.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
}

// A 4 x 4 sprite, white on the left half and clear on the right, placed by its centre.
SpriteInfo HalfSprite() {
    SpriteInfo s;
    s.name = "half";
    s.width = s.height = 4;
    s.originX = s.originY = 2;
    s.box = SpriteBox{0, 0, 4, 4};
    s.paint = [](Image& img, const PaintRequest&) {
        // The half is taken from the image's own width, so the sprite is right at whatever size it
        // is painted. The right half is left as it was handed over.
        Fill(img, 0, 0, img.width / 2, img.height, Rgb{255, 255, 255}, 255);
    };
    return s;
}

// A 6 x 6 card with corners of 2: green rim, blue middle.
SpriteInfo Card() {
    SpriteInfo s;
    s.name = "card";
    s.width = s.height = 6;
    s.nineSlice = 2;
    s.box = SpriteBox{0, 0, 6, 6};
    s.paint = [](Image& img, const PaintRequest& r) {
        // The rim grows with the paint scale, 4 pixels at scale 2, to keep matching the nine-slice
        // corners of 2 units.
        int rim = static_cast<int>(2 * r.scale);
        Fill(img, 0, 0, img.width, img.height, Rgb{0, 255, 0}, 255);
        Fill(img, rim, rim, img.width - rim, img.height - rim, Rgb{0, 0, 255}, 255);
    };
    return s;
}

// A port of 40 x 20 shown in an 80 x 60 picture: scale 2, bars of 10 above and below.
TEST(CanvasTest, KnownDrawListGivesKnownPixels) {
    // The scale is the smaller of 80/40 and 60/20, so 2. The port then takes 40 of the 60 rows,
    // and a port point (x, y) lands at (2x, 2y + 10) in the picture. All probes below follow from
    // this.
    AssetRegistry assets;
    SpriteId half = assets.addSprite(HalfSprite());
    SpriteId card = assets.addSprite(Card());
    DrawList list;
    list.portSize = list.guiSize = Size{40, 20};
    DrawContext dc(list, assets);
    auto box = [&dc](double x1, double y1, double x2, double y2, Color color, double alpha = 1) {
        dc.setColor(color);
        dc.setAlpha(alpha);
        dc.fillRect(x1, y1, x2, y2);
    };
    dc.beginView(0, Rect{0, 0, 40, 20}, Rect{0, 0, 40, 20});
    dc.clearView(Color{200, 0, 0});
    // Covers columns 4 to 11 and rows 12 to 15, since the far edges are exclusive; three probes
    // test its first pixel, its last and the one just past it.
    box(2, 1, 6, 3, Color{0, 0, 255});
    box(8, 1, 10, 3, Color{0, 255, 0}, 0.5);
    // The origin (2, 2) puts the sprite at x 12 to 16 and y 3 to 7, which is columns 24 to 31 with
    // the white half in 24 to 27. Tinting white with yellow gives pure yellow.
    dc.drawSpriteExt(half, 0, 14, 5, 1, 1, Color{255, 255, 0}, 1);  // tinted
    // Mirroring turns the sprite about its origin, so it still covers columns 8 to 15, now with
    // the white half in 12 to 15.
    dc.drawSpriteExt(half, 0, 6, 8, -1, 1, kWhite, 1);              // mirrored
    // The card covers columns 40 to 75 from row 14. Its corners stay 4 pixels wide; a plain
    // stretch to three times the width would make the rim 12 pixels and colour column 50 green.
    dc.drawSpriteStretched(card, 0, 20, 2, 18, 12, kWhite, 1);
    // Reaches below the port: clipped there, so the bar stays black.
    box(30, 15, 38, 30, Color{255, 0, 255});
    // The second view covers the lower half and draws only there.
    dc.beginView(1, Rect{0, 10, 40, 20}, Rect{0, 10, 40, 20});
    // Asks for the whole port, but the view starts at y 10, which is row 30, so row 29 must keep
    // the first view's red.
    box(0, 0, 40, 20, Color{255, 255, 255});
    dc.beginGui();
    box(36, 16, 40, 20, Color{0, 255, 255});

    std::string why;
    std::optional<Image> img = Rasterize(list, assets, Size{80, 60}, &why);
    ASSERT_TRUE(img) << why;

    const Rgb red{200, 0, 0}, white{255, 255, 255}, black{0, 0, 0};
    struct Probe {
        int x, y;
        Rgb expected;
        const char* what;
    };
    const Probe probes[] = {
        {5, 5, black, "top bar"},
        {65, 55, black, "bottom bar, under a rectangle clipped by its port"},
        {1, 11, red, "background"},
        {4, 12, Rgb{0, 0, 255}, "opaque rectangle, first pixel"},
        {11, 15, Rgb{0, 0, 255}, "opaque rectangle, last pixel"},
        {12, 16, red, "just past the rectangle"},
        {25, 17, Rgb{255, 255, 0}, "tinted half of the sprite"},
        {30, 17, red, "clear half of the sprite"},
        {13, 25, white, "mirrored sprite: its white half on the right"},
        {9, 25, red, "mirrored sprite: its clear half on the left"},
        {41, 15, Rgb{0, 255, 0}, "nine-slice corner"},
        {58, 15, Rgb{0, 255, 0}, "nine-slice top edge"},
        {50, 26, Rgb{0, 0, 255}, "nine-slice middle (a plain stretch would show the rim here)"},
        {5, 29, red, "above the second view's port"},
        {5, 30, white, "inside the second view's port"},
        {75, 45, Rgb{0, 255, 255}, "screen-fixed layer"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(At(*img, p.x, p.y), p.expected) << p.what << " at " << p.x << ", " << p.y;
    }
    // Half-transparent green over red.
    Rgb blend = At(*img, 17, 13);
    // Half of red 200 is 100 and half of green 255 is about 128; the tolerance of 2 leaves room
    // for rounding.
    EXPECT_NEAR(blend.r, 100, 2);
    EXPECT_NEAR(blend.g, 128, 2);
    EXPECT_EQ(blend.b, 0);

    // The PNG holds exactly these pixels.
    TempDir dir;
    ASSERT_TRUE(SavePng(*img, dir.file("known.png"), &why)) << why;
    std::optional<Image> back = LoadPng(dir.file("known.png"), &why);
    ASSERT_TRUE(back) << why;
    ASSERT_EQ(back->width, 80);
    ASSERT_EQ(back->height, 60);
    // Every pixel is compared, by colour only.
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(At(*back, x, y), At(*img, x, y)) << x << ", " << y;
        }
    }
}

// On a window of another shape than the game (landscape, full screen) the bars around the game

// At a scale of 2.25 an entity's parts (a rectangle and a sprite, at offsets that are not whole
// output pixels) keep the same pixels relative to one another wherever the entity lies, and an
// entity 4 view pixels (9 output pixels) further lies exactly 9 pixels further. Without an
// entity a command rounds its own place.
TEST(CanvasTest, AnEntitysPartsKeepTheirPixelsWhereverItLies) {
    AssetRegistry assets;
    SpriteId half = assets.addSprite(HalfSprite());
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    testing::SurfaceScreen screen(assets, Size{36, 36}, log);
    ASSERT_TRUE(screen.ready()) << SDL_GetError();
    // The items of the entity drawn at (a, a), each relative to the first.
    auto layout = [&](double a, bool anchored) {
        DrawList list;
        list.portSize = list.guiSize = Size{16, 16};
        DrawContext dc(list, assets);
        dc.beginView(0, Rect{0, 0, 16, 16}, Rect{0, 0, 16, 16});
        if (anchored) {
            dc.setAnchor(a, a);
        }
        dc.fillRect(a + 1.5, a + 0.5, a + 5, a + 3);
        dc.drawSprite(half, 0, a + 4.5, a + 4.7);  // its corner at (a + 2.5, a + 2.7)
        screen.draw(list, false);
        std::vector<SDL_Rect> placed;
        const std::vector<CanvasItem>& items = screen.canvas().items();
        for (std::size_t i = 1; i < items.size(); ++i) {  // the first fills the bars
            placed.push_back(items[i].dst);
        }
        return placed;
    };
    auto same = [](const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b, int shift) {
        bool equal = a.size() == b.size();
        for (std::size_t i = 0; equal && i < a.size(); ++i) {
            equal = a[i].x + shift == b[i].x && a[i].y + shift == b[i].y && a[i].w == b[i].w &&
                    a[i].h == b[i].h;
        }
        return equal;
    };
    auto relative = [](std::vector<SDL_Rect> r) {
        for (std::size_t i = r.size(); i-- > 0;) {
            r[i].x -= r[0].x;
            r[i].y -= r[0].y;
        }
        return r;
    };
    const std::vector<SDL_Rect> first = relative(layout(0, true));
    ASSERT_EQ(first.size(), 2u);
    for (double a : {0.1, 0.2, 0.25, 1.0 / 3, 0.5, 0.7, 0.1 + 0.2, 1.0, 2.75, 3.9}) {
        SCOPED_TRACE(a);
        std::vector<SDL_Rect> at = layout(a, true);
        EXPECT_TRUE(same(relative(at), first, 0));
        EXPECT_TRUE(same(at, layout(a + 4, true), 9));
    }
    // Without an anchor the rectangle's corner 1.6 x 2.25 = 3.6 rounds to 4 and the sprite's
    // 2.6 x 2.25 = 5.85 to 6, 2 apart; the entity's parts lie 3 apart, as at 0.
    std::vector<SDL_Rect> own = layout(0.1, false);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].x, 4);
    EXPECT_EQ(own[1].x, 6);
    EXPECT_EQ(own[0].y, 1);  // 0.6 x 2.25 = 1.35
    EXPECT_EQ(first[1].x, 3);
}

// take the screen's background colour.
TEST(CanvasTest, TheBarsTakeTheScreensBackground) {
    AssetRegistry assets;
    DrawList list;
    list.portSize = list.guiSize = Size{40, 20};
    list.barColor = Color{10, 20, 30};
    DrawContext dc(list, assets);
    dc.beginView(0, Rect{0, 0, 40, 20}, Rect{0, 0, 40, 20});
    dc.clearView(Color{200, 0, 0});
    std::string why;
    // Same shapes as above, so the game takes rows 10 to 49 and the rest must be bar colour.
    std::optional<Image> img = Rasterize(list, assets, Size{80, 60}, &why);
    ASSERT_TRUE(img) << why;
    EXPECT_EQ(At(*img, 5, 5), (Rgb{10, 20, 30})) << "top bar";
    EXPECT_EQ(At(*img, 70, 55), (Rgb{10, 20, 30})) << "bottom bar";
    EXPECT_EQ(At(*img, 40, 30), (Rgb{200, 0, 0})) << "the game";
}

// The level selection's list view: entities that draw only in view 1 are cut at the band.
class ListPanel : public Entity {
  public:
    static constexpr int kTypeNumber = 1;
    static constexpr const char* kTypeName = "ListPanel";

  protected:
    void onDraw(DrawContext& dc) override {
        if (dc.viewIndex() == 1) {
            dc.setColor(Color{0, 0, 255});
            dc.fillRect(0, 0, 48, 96);  // the whole screen, as a panel scrolled far up would
            dc.setColor(kWhite);
        }
    }
};

TEST(CanvasTest, ScreenshotClipsTheSecondView) {
    // Display and picture are both 48 x 96, so picture pixels equal screen coordinates. The view
    // starts at y 9: row 8 must show the background and row 9 the panel, although the panel draws
    // from y 0.
    TestRuntime t(SystemInfo{OsKind::Android, Size{48, 96}});
    t.rt.addScreen(ScreenDef{"list", 48, 60, Color{10, 20, 30}, [](Runtime& rt) {
                                 View& list = rt.view(1);
                                 list.enabled = true;
                                 list.area = list.port = Rect{0, 9, 48, 96};
                                 rt.create<ListPanel>(0, 0);
                             }});
    t.rt.start();
    t.frames(1);
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    SoftwareRasterizer raster(log, {});
    TempDir dir;
    std::string why;
    ASSERT_TRUE(raster.savePng(t.rt, dir.file("list.png"), &why)) << why;
    std::optional<Image> img = LoadPng(dir.file("list.png"), &why);
    ASSERT_TRUE(img) << why;
    ASSERT_EQ(img->width, 48);
    ASSERT_EQ(img->height, 96);
    EXPECT_EQ(At(*img, 20, 8), (Rgb{10, 20, 30}));
    EXPECT_EQ(At(*img, 20, 9), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(*img, 47, 95), (Rgb{0, 0, 255}));
}

TEST(CanvasTest, TextIsAlignedOrSkippedWithoutAFont) {
    AssetRegistry assets;
    FontId font = assets.addFont(FontInfo{"big", 12, true});
    DrawList list;
    list.portSize = list.guiSize = Size{40, 20};
    DrawContext dc(list, assets);
    dc.beginView(0, Rect{0, 0, 40, 20}, Rect{0, 0, 40, 20});
    dc.setFont(font);
    dc.setHAlign(HAlign::Center);
    dc.setVAlign(VAlign::Middle);
    dc.drawText(20, 10, "H");

    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    std::string why;
    {
        // A missing font folder must not fail the render: the picture comes back without text, and
        // one log line names the font file.
        SoftwareRasterizer noFonts(log, {"/nonexistent-font-folder"});
        std::optional<Image> img = noFonts.render(list, assets, Size{80, 40}, &why);
        ASSERT_TRUE(img) << why;
        // Pixels are 4 bytes each, so this reads each red value; the letter is also looked for by
        // its red value further down.
        for (std::size_t i = 0; i < img->rgba.size(); i += 4) {
            ASSERT_EQ(img->rgba[i], 0);  // nothing drawn
        }
        ASSERT_EQ(journal.history(Journal::kLog).size(), 1u);
        EXPECT_NE(journal.history(Journal::kLog)[0].find("No font file DejaVuSans-Bold.ttf"),
                  std::string::npos);
    }
    const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Skipping here comes after the checks without a font, which therefore run on any machine.
    if (!std::filesystem::exists(system)) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    SoftwareRasterizer fonts(log, {"/usr/share/fonts/truetype/dejavu"});
    // 80 x 40 has the port's shape, so there are no bars and the text point (20, 10) lands at (40,
    // 20).
    std::optional<Image> img = fonts.render(list, assets, Size{80, 40}, &why);
    ASSERT_TRUE(img) << why;
    // The letter's box is centred on the point (40, 20) of the picture.
    int left = 80, right = -1, top = 40, bottom = -1;
    // The bounds start inside out, left 80 and right -1, so a picture without bright pixels leaves
    // them that way and fails the check after the loop.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (At(*img, x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "no text was drawn";
    // The last column is inclusive, hence the + 1: columns 36 to 43 would have their centre at 40.
    EXPECT_NEAR((left + right + 1) / 2.0, 40, 2);
    EXPECT_NEAR((top + bottom + 1) / 2.0, 20, 3);
    // A difference of 12 means at least 13 rows, more than the letter would fill if its size were
    // not doubled with the picture.
    EXPECT_GE(bottom - top, 12);  // 12 points in view pixels, drawn at twice the size
}

}  // namespace
}  // namespace tessera
