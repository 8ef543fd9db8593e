#include <gtest/gtest.h>

#include "runtime/sdl/TouchPointer.hpp"

namespace tessera {
namespace {

TEST(TouchPointerTest, BehavesLikeATouchScreen) {
    TouchPointer p;
    // Hovering before any press leaves the pointer where it is.
    p.move(50, 60);
    TouchPointer::State s = p.nextFrame();
    EXPECT_FALSE(s.down);
    EXPECT_EQ(s.x, 0);

    // A press, a drag, a release: the position follows only while down.
    p.press(10, 20);
    p.move(15, 25);
    s = p.nextFrame();
    EXPECT_TRUE(s.down);
    EXPECT_EQ(s.x, 15);
    EXPECT_EQ(s.y, 25);
    p.move(30, 40);
    EXPECT_EQ(p.nextFrame().x, 30);
    p.release(31, 41);
    s = p.nextFrame();
    EXPECT_FALSE(s.down);
    EXPECT_EQ(s.x, 31);
    p.move(200, 200);
    EXPECT_EQ(p.nextFrame().x, 31);
}

TEST(TouchPointerTest, QuickTapsTakeOneFrameEach) {
    TouchPointer p;
    // Down and up within one frame: one frame down at the tap, then up.
    p.press(5, 6);
    p.release(5, 6);
    TouchPointer::State s = p.nextFrame();
    EXPECT_TRUE(s.down);
    EXPECT_EQ(s.x, 5);
    EXPECT_FALSE(p.nextFrame().down);
    EXPECT_FALSE(p.nextFrame().down);

    // Two taps in one frame: down, up, down, up.
    p.press(1, 1);
    p.release(1, 1);
    p.press(2, 2);
    p.release(2, 2);
    bool expected[] = {true, false, true, false, false};
    for (bool down : expected) {
        EXPECT_EQ(p.nextFrame().down, down);
    }

    // A flood of taps never leaves the pointer stuck down.
    for (int i = 0; i < 100; ++i) {
        p.press(i, i);
        p.release(i, i);
    }
    for (int i = 0; i < 20; ++i) {
        p.nextFrame();
    }
    EXPECT_FALSE(p.nextFrame().down);
}

TEST(TouchPointerTest, BackKeyPressAndReleaseInOneFrame) {
    KeyLevel back;
    back.press();
    back.release();
    EXPECT_TRUE(back.nextFrame());
    EXPECT_FALSE(back.nextFrame());
    // Held: stays down, repeats change nothing.
    back.press();
    back.press();
    EXPECT_TRUE(back.nextFrame());
    EXPECT_TRUE(back.nextFrame());
    back.release();
    EXPECT_FALSE(back.nextFrame());
}

}  // namespace
}  // namespace tessera
