#include <gtest/gtest.h>

#include <vector>

#include "runtime/sdl/FrameShift.hpp"

namespace tessera {
namespace {

constexpr SDL_Rect kScreen{0, 0, 480, 854};

CanvasItem Background() {
    CanvasItem fill;
    fill.r = 234;
    fill.g = 251;
    fill.b = 252;
    fill.clip = kScreen;
    fill.dst = kScreen;
    return fill;
}

CanvasItem Picture(std::uint64_t id, int x, int y, int w, int h) {
    CanvasItem copy;
    copy.kind = CanvasItem::Kind::Copy;
    copy.id = id;
    copy.clip = kScreen;
    copy.dst = SDL_Rect{x, y, w, h};
    copy.src = SDL_Rect{0, 0, w, h};
    return copy;
}

// A list of three panels 200 pixels apart on the screen's background, moved up by 10 pixels;
// `between` is drawn where it is in both frames, after the background.
struct Scrolled {
    std::vector<CanvasItem> before;
    std::vector<CanvasItem> now;
};

Scrolled ScrolledList(const std::vector<CanvasItem>& between) {
    Scrolled s;
    for (int move : {0, -10}) {
        std::vector<CanvasItem>& frame = move == 0 ? s.before : s.now;
        frame.push_back(Background());
        frame.insert(frame.end(), between.begin(), between.end());
        for (int row = 0; row < 3; ++row) {
            frame.push_back(Picture(1 + row, 70, 120 + row * 200 + move, 340, 180));
            frame.push_back(Picture(10 + row, 100, 200 + row * 200 + move, 280, 24));  // its name
        }
    }
    return s;
}

// Panels with only the background between them move as one part, the gaps with them, so that
// no strip between two panels is drawn again. Something small that stays in a gap (a decoration
// drifting behind the list) is carried along and drawn again; something that would cost more
// than the strip, or a scaled picture, parts them there.
TEST(FrameShiftTest, PanelsMoveAsOnePartWhereTheGapsCostLessThanAStrip) {
    struct Case {
        const char* what;
        std::vector<CanvasItem> between;
        std::vector<SDL_Rect> areas;  // the parts moved, largest first
    };
    CanvasItem scaled = Picture(99, 200, 302, 40, 6);
    scaled.src.w = 20;
    const std::vector<SDL_Rect> one = {SDL_Rect{70, 110, 340, 590}};
    const std::vector<SDL_Rect> parted = {SDL_Rect{70, 310, 340, 390}, SDL_Rect{70, 110, 340, 190}};
    const std::vector<Case> cases = {
        {"only the background", {}, one},
        {"a small picture that stays in the first gap", {Picture(99, 200, 302, 40, 12)}, one},
        {"a picture that stays across most of the first gap",
         {Picture(99, 80, 301, 320, 18)},
         parted},
        {"a scaled picture that stays in the first gap", {scaled}, parted},
        {"a picture that stays beside the gap, not in it", {Picture(99, 420, 302, 40, 12)}, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scrolled s = ScrolledList(c.between);
        std::vector<FrameShift> shifts = FindShifts(s.before, s.now);
        ASSERT_EQ(shifts.size(), c.areas.size());
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const SDL_Rect& a = shifts[i].area;
            EXPECT_EQ(shifts[i].dy, -10);
            EXPECT_EQ(shifts[i].dx, 0);
            EXPECT_TRUE(a.x == c.areas[i].x && a.y == c.areas[i].y && a.w == c.areas[i].w &&
                        a.h == c.areas[i].h)
                << i << ": " << a.x << "," << a.y << " " << a.w << "x" << a.h;
        }
        // Once moved, the last frame's picture needs only the strips the moves uncovered, and
        // whatever stayed inside a moved part, drawn again where it was carried and where it is.
        std::vector<CanvasItem> moved = s.before;
        DirtyRegion dirty;
        dirty.reset(Size{kScreen.w, kScreen.h});
        for (const FrameShift& shift : shifts) {
            ShiftFrame(moved, shift, dirty);
        }
        long long redrawn = 0;
        for (const FrameShift& shift : shifts) {
            redrawn += static_cast<long long>(shift.area.w) * 10;
        }
        for (const CanvasItem& item : c.between) {
            redrawn += 2 * Area(item.bounds());
        }
        EXPECT_LE(dirty.area(), redrawn);
    }
}

}  // namespace
}  // namespace tessera
