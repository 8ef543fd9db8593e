#include <gtest/gtest.h>

#include "runtime/sdl/Letterbox.hpp"

namespace tessera {
namespace {

// A window point maps into view 0 and back onto the same point; bars fall on the long side.
TEST(LetterboxTest, MapsWindowAndViewBothWays) {
    struct Case {
        Size window;
        double offsetX, offsetY, scale;
        double windowX, windowY, viewX, viewY;
    };
    const Rect view{0, 0, 480, 854};
    const Case cases[] = {
        // Exactly the port: one to one.
        {{480, 854}, 0, 0, 1, 100, 200, 100, 200},
        // Twice the size: no bars.
        {{960, 1708}, 0, 0, 2, 480, 854, 240, 427},
        // Wide window: bars left and right, the height decides the scale.
        {{800, 600}, 231, 0, 600.0 / 854, 400, 300, (400 - 231) * 854 / 600.0, 427},
        // Very wide: a sliver in the middle.
        {{10000, 854}, 4760, 0, 1, 4760, 10, 0, 10},
        // Tall window: bars above and below.
        {{480, 1200}, 0, 173, 1, 10, 173 + 854, 10, 854},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        Letterbox box = Letterbox::Fit(Size{480, 854}, c.window);
        EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(box.offsetY, c.offsetY);
        EXPECT_NEAR(box.scale, c.scale, 1e-12);
        ViewMapping m{view, view, box};
        EXPECT_NEAR(m.toViewX(c.windowX), c.viewX, 1e-9);
        EXPECT_NEAR(m.toViewY(c.windowY), c.viewY, 1e-9);
        EXPECT_NEAR(m.toOutputX(c.viewX), c.windowX, 1e-9);
        EXPECT_NEAR(m.toOutputY(c.viewY), c.windowY, 1e-9);
    }
}

TEST(LetterboxTest, DegenerateSizesStayFinite) {
    // A 1 x 1 window: everything in one pixel, and the inverse is still defined.
    Letterbox tiny = Letterbox::Fit(Size{480, 854}, Size{1, 1});
    ViewMapping m{Rect{0, 0, 480, 854}, Rect{0, 0, 480, 854}, tiny};
    EXPECT_GT(tiny.scale, 0);
    EXPECT_NEAR(m.toViewX(m.toOutputX(123)), 123, 1e-6);
    EXPECT_NEAR(m.toViewY(0.5), 0.5 / tiny.scale, 1e-6);
    int x, y, w, h;
    m.portInOutput(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_LE(w, 1);
    EXPECT_EQ(h, 1);

    // No port (or no window) yet: identity, never a division by zero.
    for (Size space : {Size{0, 0}, Size{480, 854}}) {
        Letterbox none = Letterbox::Fit(space, Size{0, 0});
        EXPECT_EQ(none.scale, 1);
        EXPECT_EQ(none.toSpaceX(7), 7);
    }
}

// A second view that shows the lower part of the screen maps one to one below the band, and
// its port is the part of the output that it may draw into.
TEST(LetterboxTest, SecondViewPortInOutput) {
    Letterbox box = Letterbox::Fit(Size{480, 854}, Size{960, 1708});
    ViewMapping list{Rect{0, 90, 480, 854}, Rect{0, 90, 480, 854}, box};
    int x, y, w, h;
    list.portInOutput(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 180);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 1528);
    EXPECT_DOUBLE_EQ(list.toOutputY(90), 180);
    EXPECT_DOUBLE_EQ(list.toViewY(1708), 854);

    // A view that shows a scrolled area draws it at its port.
    ViewMapping scrolled{Rect{0, 500, 480, 600}, Rect{0, 90, 480, 190}, box};
    EXPECT_DOUBLE_EQ(scrolled.toOutputY(500), 180);
    EXPECT_DOUBLE_EQ(scrolled.toViewY(380), 600);
}

}  // namespace
}  // namespace tessera
