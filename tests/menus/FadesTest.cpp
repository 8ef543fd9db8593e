/*
 * Creates screen fades by hand, steps the game a known number of frames and reads their alpha,
 * colour and draw commands. The fades take their colours from the current world when they are
 * created, so tests set that world first. Enter fades must disappear on an exact frame, whereas
 * leave fades must turn opaque and stay until something else removes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestGame.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::TestGame;

constexpr Color kMenu{234, 251, 252};
constexpr Color kRed{235, 68, 68};
constexpr Color kGreen{59, 202, 194};

// The game on its loading screen with the settings built and the screen emptied, so that it
// stays there: fades are made by hand.
class FadesTest : public ::testing::Test {
  public:
    void SetUp() override {
        tg.start();
        for (Entity* e : tg.rt().liveEntities()) {
            e->destroy();
        }
    }

    // The world is set before the fade is created, because the colours are chosen at creation. An
    // id is returned, not a reference, so callers can still ask about a fade that has gone.
    template <class T>
    EntityId make(int world) {
        tg.g().currentWorldId = world;
        return tg.rt().create<T>(0, 0).id();
    }
    // Frames until the fade is gone (at most `limit`); -1 if it outlives them.
    int framesToEnd(EntityId id, int limit = 100, double frameTime = 1.0 / 60) {
        // Frames are counted from this call, not from the fade's creation, and each one lasts
        // frameTime seconds.
        FrameInput in;
        in.frameTime = frameTime;
        for (int n = 1; n <= limit; ++n) {
            tg.frames(1, in);
            if (tg.rt().find(id) == nullptr) {
                return n;
            }
        }
        return -1;
    }

    TestGame tg;
};

struct FadeCase {
    std::string name;
    std::function<EntityId(FadesTest&)> make;
    // Drawn in the first frame; colour fades have then gone a twentieth of their way (red to
    // the menu colour; the menu colour to green).
    Color color;
    double startAlpha;
    // Counted from creation, with the first drawn frame as 1.
    int endFrame;  // -1: never ends by itself
};

TEST_F(FadesTest, EachTypeHasItsColourStartAndEnd) {
    // End frames follow from the durations: 0.2 s is 12 frames and a third of a second is 20. A
    // colour fade's first step is rounded: from red to the menu colour, green is 68 + 183 / 20 =
    // 77.15, drawn as 77; from the menu colour to green, red is 234 - 175 / 20 = 225.25, drawn as
    // 225.
    const std::vector<FadeCase> cases = {
        {"EnterRoomAnimation", [](FadesTest& f) { return f.make<EnterRoomAnimation>(3); }, kMenu, 1,
         12},
        {"EnterGameRoomAnimation", [](FadesTest& f) { return f.make<EnterGameRoomAnimation>(1); },
         kRed, 1, 20},
        // Three frames of black before the fall starts, then 30 frames of clearing.
        {"EnterMainMenuFirstTimeAnimation",
         [](FadesTest& f) { return f.make<EnterMainMenuFirstTimeAnimation>(-1); }, kBlack, 1, 32},
        {"EnterLevelSelectionFromGameRoomAnimation",
         [](FadesTest& f) { return f.make<EnterLevelSelectionFromGameRoomAnimation>(1); },
         Color{235, 77, 77}, 1, 20},
        {"EnterGameRoomFromLevelSelectionAnimation",
         [](FadesTest& f) { return f.make<EnterGameRoomFromLevelSelectionAnimation>(3); },
         Color{225, 249, 249}, 1, 20},
        {"LeaveRoomAnimation", [](FadesTest& f) { return f.make<LeaveRoomAnimation>(1); }, kMenu, 0,
         -1},
        {"LeaveGameRoomAnimation", [](FadesTest& f) { return f.make<LeaveGameRoomAnimation>(3); },
         kGreen, 0, -1},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntityId id = c.make(*this);
        Entity* fade = tg.rt().find(id);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->typeName(), c.name);
        EXPECT_EQ(fade->alpha, c.startAlpha);
        EXPECT_LT(fade->depth, -1000);
        tg.frames(1);
        // What the first frame drew: one rectangle over the whole main view in the colour.
        const DrawCommand* rect = nullptr;
        // The last rectangle in the list wins. It points into the draw list, so it is checked
        // before any more frames run.
        for (const DrawCommand& d : tg.rt().drawList().commands) {
            if (d.kind == DrawCommand::Kind::Rect) {
                rect = &d;
            }
        }
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->color, c.color);
        EXPECT_EQ(rect->x2, 480);
        EXPECT_EQ(rect->y2, tg.rt().view(0).height());
        int end = framesToEnd(id);
        // One frame has already run above, so it is added back: a 12-frame fade reports 11 here.
        // The -1 of a fade that never ends is kept as it is.
        EXPECT_EQ(end < 0 ? -1 : end + 1, c.endFrame);
        // Leave fades are still alive at this point and would draw their rectangle into the next
        // case.
        for (Entity* e : tg.rt().liveEntities()) {
            if (e->typeName() == c.name) {
                e->destroy();
            }
        }
    }
}

TEST_F(FadesTest, FirstMainMenuFadeStaysBlackForTheDelay) {
    auto& fade = tg.rt().create<EnterMainMenuFirstTimeAnimation>(0, 0);
    tg.frames(2);
    EXPECT_EQ(fade.alpha, 1);
    EXPECT_EQ(fade.playAnimation, 0);
    tg.frames(1);  // 0.05 s after creation
    EXPECT_EQ(fade.playAnimation, 1);
    // The third frame ends the delay and also takes the first step of 1/30. The 30 steps therefore
    // fill frames 3 to 32, which is the end frame in the table above.
    EXPECT_NEAR(fade.alpha, 1 - 2.0 / 60, 1e-9);
}

TEST_F(FadesTest, LeaveFadeIsOpaqueAfterAFifthOfASecondAndStays) {
    tg.g().currentWorldId = 0;
    auto& fade = tg.rt().create<LeaveRoomAnimation>(0, 0);
    // 0.28 s is 16.8 frames, while the fade is opaque after 12, so the screen is fully covered for
    // a moment before the time to leave is up.
    EXPECT_DOUBLE_EQ(fade.TimeToLeaveRoom, 0.28);
    tg.frames(11);
    EXPECT_LT(fade.alpha, 1);
    tg.frames(1);
    EXPECT_EQ(fade.alpha, 1);
    tg.frames(30);
    EXPECT_TRUE(fade.alive());
    EXPECT_EQ(fade.alpha, 1);
}

TEST_F(FadesTest, ColourFadeArrivesOnItsTargetInAThirdOfASecond) {
    tg.g().currentWorldId = 1;
    auto& fade = tg.rt().create<EnterLevelSelectionFromGameRoomAnimation>(0, 0);
    EntityId id = fade.id();
    EXPECT_EQ(fade.StartColor, kRed);
    EXPECT_EQ(fade.TargetColor, kMenu);
    // Differences are target minus start and keep their sign: 234 - 235 = -1, 251 - 68 = 183, 252
    // - 68 = 184.
    EXPECT_EQ(fade.colorDiff_R, -1);
    EXPECT_EQ(fade.colorDiff_G, 183);
    EXPECT_EQ(fade.colorDiff_B, 184);
    tg.frames(19);
    ASSERT_TRUE(fade.alive());
    // 19 of 20 steps: whole numbers, nearly there, and the red component already held.
    EXPECT_EQ(fade.currentColor.r, 234);
    EXPECT_EQ(fade.currentColor.g, 242);  // 68 + 183 * 0.95 = 241.85
    EXPECT_EQ(fade.currentColor.b, 243);  // 68 + 184 * 0.95 = 242.8
    EXPECT_NEAR(fade.alpha, 1.0 / 20, 1e-9);
    // The twentieth step completes the fade and removes it in the same frame.
    EXPECT_EQ(framesToEnd(id), 1);
}

TEST_F(FadesTest, ColourFadeBetweenEqualColoursEndsInItsFirstStep) {
    // World 0's game colour is the menu colour.
    EntityId a = make<EnterLevelSelectionFromGameRoomAnimation>(0);
    // With no difference in any component there is nothing to fade, so neither direction may hold
    // the screen for the usual 20 frames.
    EntityId b = make<EnterGameRoomFromLevelSelectionAnimation>(0);
    tg.frames(1);
    EXPECT_EQ(tg.rt().find(a), nullptr);
    EXPECT_EQ(tg.rt().find(b), nullptr);
}

TEST_F(FadesTest, LongFramesEndFadesInOneStep) {
    EntityId colour = make<EnterGameRoomFromLevelSelectionAnimation>(5);
    // One frame of a third of a second is as long as the whole colour fade, so a single step has
    // to finish it. The 0.2 s frame below does the same for the leave fade, whose alpha must stop
    // at exactly 1.
    EXPECT_EQ(framesToEnd(colour, 5, 1.0 / 3), 1);
    auto& leave = tg.rt().create<LeaveGameRoomAnimation>(0, 0);
    FrameInput slow;
    slow.frameTime = 0.2;
    tg.frames(1, slow);
    EXPECT_EQ(leave.alpha, 1);
}

TEST_F(FadesTest, WorldWithoutAGameColourFadesInTheMenuColour) {
    auto& fade = tg.rt().create<LeaveGameRoomAnimation>(0, 0);  // currentWorldId is -1 here
    EXPECT_EQ(fade.Color, kMenu);
    // An id beyond the worlds must fall back just as the negative one does.
    tg.g().currentWorldId = 99;
    auto& colour = tg.rt().create<EnterGameRoomFromLevelSelectionAnimation>(0, 0);
    EXPECT_EQ(colour.TargetColor, kMenu);
}

TEST_F(FadesTest, FadeCoversEveryViewOfItsScreen) {
    // Switches on a second view with an area of its own, so the screen has two views to cover.
    tg.rt().view(1) = View{true, Rect{0, 90, 480, 854}, Rect{0, 90, 480, 854}};
    tg.rt().create<LeaveRoomAnimation>(0, 0);
    tg.frames(1);
    std::vector<int> views;
    int view = -1;
    for (const DrawCommand& d : tg.rt().drawList().commands) {
        // A rectangle does not name its view; it belongs to the latest BeginView before it. The
        // final comparison therefore asks for exactly one full-width rectangle in each view, in
        // view order.
        if (d.kind == DrawCommand::Kind::BeginView) {
            view = d.view;
        } else if (d.kind == DrawCommand::Kind::Rect && d.x == 0 && d.y == 0 && d.x2 == 480) {
            views.push_back(view);
        }
    }
    EXPECT_EQ(views, (std::vector<int>{0, 1}));
}

TEST_F(FadesTest, StartLeaveFadeSetsTheOwnersTimer) {
    // The enter fade only serves as an entity with timers. Timers count in frames, so 0.28 s
    // becomes 16.8.
    auto& owner = tg.rt().create<EnterRoomAnimation>(0, 0);
    StartLeaveFade<LeaveRoomAnimation>(owner, 3);
    EXPECT_DOUBLE_EQ(owner.timer(3), 0.28 * 60);
    EXPECT_EQ(tg.rt().count<LeaveRoomAnimation>(), 1);
}

// Each false case changes a single component, so a comparison that skipped one of them would fail
// here.
TEST(ColorsEqualTest, ComparesEveryComponent) {
    EXPECT_TRUE(ColorsEqual(Color{1, 2, 3}, Color{1, 2, 3}));
    EXPECT_FALSE(ColorsEqual(Color{1, 2, 3}, Color{0, 2, 3}));
    EXPECT_FALSE(ColorsEqual(Color{1, 2, 3}, Color{1, 0, 3}));
    EXPECT_FALSE(ColorsEqual(Color{1, 2, 3}, Color{1, 2, 0}));
}

}  // namespace
}  // namespace tessera
