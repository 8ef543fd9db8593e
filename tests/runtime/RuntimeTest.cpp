/*
 * Runs the runtime frame by frame through TestRuntime and checks timers, pointer handling, drawing
 * order, destruction, screen changes, motion and animation. Probe notes its handler calls in a
 * list reached through gCalls, while the other small entities act from inside a handler, where the
 * order of phases matters. The fixture points gCalls at its own list, adds a sprite and two
 * screens and starts the runtime; a test then creates entities, advances frames and compares the
 * notes or the entities' state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestRuntime.hpp"

namespace tessera {
namespace {

using testing::TestRuntime;

// Records every handler call as "name:handler".
std::vector<std::string>* gCalls = nullptr;

class Probe : public Entity {
  public:
    static constexpr int kTypeNumber = 1;
    static constexpr const char* kTypeName = "Probe";
    std::string name = "probe";
    std::vector<int> firedTimers;

    void note(const std::string& what) {
        if (gCalls != nullptr) {
            gCalls->push_back(name + ":" + what);
        }
    }

  protected:
    void onStep() override { note("step"); }
    void onTimer(int n) override {
        firedTimers.push_back(n);
        note("timer" + std::to_string(n));
    }
    void onPointerPressed() override { note("pressed"); }
    void onPointerHeld() override { note("held"); }
    void onPointerReleased() override { note("released"); }
    void onPointerLeft() override { note("left"); }
    void onScreenStart() override { note("screenStart"); }
    void onDestroy() override { note("destroy"); }
    void onDraw(DrawContext& dc) override {
        // The view number is part of the note, since an entity is drawn once for each view in a
        // frame.
        note("draw" + std::to_string(dc.viewIndex()));
        drawSelf(dc);
    }
};

class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gCalls = &calls;
        SpriteInfo square;
        square.name = "square";
        square.width = square.height = 40;
        // With the origin in the middle, a square at (100, 100) covers 80 to 120 both ways; the
        // pointer and distance tests count on this.
        square.originX = square.originY = 20;
        square.box = SpriteBox{0, 0, 40, 40};
        square.frameCount = 4;
        squareSprite = t.rt.assets().addSprite(square);
        t.rt.addScreen(ScreenDef{"first", 480, 60, kBlack, nullptr});
        t.rt.addScreen(ScreenDef{"second", 480, 60, kWhite, nullptr});
        t.rt.start();
    }
    // The list is declared after the runtime and so is destroyed before it. With the pointer
    // cleared, a handler that runs while the runtime goes down cannot write to a dead list.
    void TearDown() override { gCalls = nullptr; }

    Probe& probe(const std::string& name, double x = 0, double y = 0) {
        Probe& p = t.rt.create<Probe>(x, y);
        p.name = name;
        return p;
    }
    // The colon in the prefix keeps one name from matching a longer one. Steps and draws are left
    // out because they would bury the other calls.
    std::vector<std::string> callsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.rfind(name + ":", 0) == 0 && c.find("step") == std::string::npos &&
                c.find("draw") == std::string::npos) {
                out.push_back(c.substr(name.size() + 1));
            }
        }
        return out;
    }

    TestRuntime t;
    std::vector<std::string> calls;
    SpriteId squareSprite = kNoSprite;
};

TEST_F(RuntimeTest, TimersCountFramesAndFireOnce) {
    struct Case {
        double value;
        int firesAfter;  // frames; 0 means never
    };
    // A timer loses one each frame and fires when nothing is left: 16.8 still has 0.8 after 16
    // frames and fires on the 17th. Set to 0 or below, it never fires.
    for (Case c :
         {Case{30, 30}, Case{0.6, 1}, Case{1, 1}, Case{16.8, 17}, Case{0, 0}, Case{-3, 0}}) {
        Probe& p = probe("t");
        p.setTimer(0, c.value);
        int firedAt = 0;
        for (int f = 1; f <= 40 && firedAt == 0; ++f) {
            t.frames(1);
            if (!p.firedTimers.empty()) {
                firedAt = f;
            }
        }
        EXPECT_EQ(firedAt, c.firesAfter) << "timer set to " << c.value;
        EXPECT_EQ(p.timer(0), -1) << "a timer that is idle reads -1";
        t.frames(40);
        EXPECT_LE(p.firedTimers.size(), 1u) << "a timer fires once";
        p.destroy();
    }
}

TEST_F(RuntimeTest, TimerSetAgainBeforeItFiresRestarts) {
    Probe& p = probe("t");
    p.setTimer(3, 10);
    t.frames(6);
    // Six of the ten frames are gone. Without a restart the timer would fire four frames from
    // here; with it, nine pass quietly and the tenth fires.
    p.setTimer(3, 10);
    t.frames(9);
    EXPECT_TRUE(p.firedTimers.empty());
    t.frames(1);
    EXPECT_EQ(p.firedTimers, std::vector<int>{3});
}

// A timer set inside a timer handler of the same frame waits for the next frame.
class Chain : public Entity {
  public:
    static constexpr int kTypeNumber = 2;
    static constexpr const char* kTypeName = "Chain";
    std::vector<long long> fired;

  protected:
    void onTimer(int n) override {
        fired.push_back(rt().frameNumber());
        if (n == 0) {
            // Timer 1 comes after timer 0, so a pass that counted newly set timers would fire it
            // in this same frame.
            setTimer(1, 1);
        }
    }
};

TEST_F(RuntimeTest, TimerSetDuringTheTimerPhaseIsCountedFromTheNextFrame) {
    Chain& c = t.rt.create<Chain>(0, 0);
    c.setTimer(0, 1);
    t.frames(3);
    ASSERT_EQ(c.fired.size(), 2u);
    EXPECT_EQ(c.fired[1], c.fired[0] + 1);
}

// A timer that sets itself again when it fires, as a spawner does.
class Repeater : public Entity {
  public:
    static constexpr int kTypeNumber = 5;
    static constexpr const char* kTypeName = "Repeater";
    std::vector<std::pair<long long, int>> fired;  // (frame, timer)

  protected:
    void onTimer(int n) override {
        fired.emplace_back(rt().frameNumber(), n);
        if (n == 11) {
            setTimer(11, 2);
        }
    }
};

TEST_F(RuntimeTest, TimersOfOneEntityCountApartAndOneSetIdleNeverFires) {
    Repeater& r = t.rt.create<Repeater>(0, 0);
    long long start = t.rt.frameNumber();
    r.setTimer(0, 3);
    r.setTimer(5, 4);
    r.setTimer(7, 2);
    r.setTimer(11, 2);
    t.frames(1);
    r.setTimer(7, 0);  // idle before it fires
    t.frames(6);
    // Timer 11 fires in frames 2, 4 and 6. In frame 4 it meets timer 5, and the lower number goes
    // first. Timer 7 was due in frame 2 but was set to 0 after frame 1.
    std::vector<std::pair<long long, int>> expected{
        {start + 2, 11}, {start + 3, 0}, {start + 4, 5}, {start + 4, 11}, {start + 6, 11}};
    EXPECT_EQ(r.fired, expected);
    EXPECT_EQ(r.timer(7), -1);
    EXPECT_EQ(r.timer(11), 1) << "set again, one frame of two gone";
}

TEST_F(RuntimeTest, PointerReachesEveryEntityUnderItAndLeftFiresOnExit) {
    Probe& a = probe("a", 100, 100);
    Probe& b = probe("b", 110, 110);
    Probe& far = probe("far", 400, 400);
    a.sprite = b.sprite = far.sprite = squareSprite;
    // Press, hold, release, exit. The press frame gives both pressed and held, the release frame
    // released without held. The areas are 80 to 120 and 90 to 130, so both contain the pointer
    // until it jumps to 300.
    t.frames(1, TestRuntime::pointer(105, 105, true));
    t.frames(1, TestRuntime::pointer(106, 106, true));
    t.frames(1, TestRuntime::pointer(106, 106, false));
    t.frames(1, TestRuntime::pointer(300, 300, false));
    std::vector<std::string> expected{"pressed", "held", "held", "released", "left"};
    EXPECT_EQ(callsOf("a"), expected);
    EXPECT_EQ(callsOf("b"), expected);
    EXPECT_TRUE(callsOf("far").empty());
}

TEST_F(RuntimeTest, LeftFiresWhenTheEntityMovesAwayFromAStillPointer) {
    Probe& a = probe("a", 100, 100);
    a.sprite = squareSprite;
    t.frames(1, TestRuntime::pointer(100, 100, true));
    // The area is now 280 to 320, so the still pointer is outside: left comes and held does not,
    // though the button is down.
    a.x = 300;
    t.frames(1, TestRuntime::pointer(100, 100, true));
    EXPECT_EQ(callsOf("a"), (std::vector<std::string>{"pressed", "held", "left"}));
}

TEST_F(RuntimeTest, DrawsByDepthHigherFirstOncePerView) {
    // The creation order differs from the drawing order, so depth has to decide; the two with
    // equal depth keep the order of creation.
    probe("front").depth = -5;
    probe("back").depth = 10;
    probe("middle1").depth = 0;
    probe("middle2").depth = 0;
    t.rt.view(1) = View{true, Rect{0, 90, 480, 854}, Rect{0, 90, 480, 854}};
    calls.clear();
    t.frames(1);
    std::vector<std::string> draws;
    for (const auto& c : calls) {
        if (c.find(":draw") != std::string::npos) {
            draws.push_back(c);
        }
    }
    std::vector<std::string> once{"back:draw", "middle1:draw", "middle2:draw", "front:draw"};
    std::vector<std::string> expected;
    for (int v : {0, 1}) {
        for (const auto& d : once) {
            expected.push_back(d + std::to_string(v));
        }
    }
    EXPECT_EQ(draws, expected);
}

// Destroys another entity from its step handler.
class Killer : public Entity {
  public:
    static constexpr int kTypeNumber = 3;
    static constexpr const char* kTypeName = "Killer";
    EntityId victim = kNoEntity;

  protected:
    void onStep() override {
        // The victim is looked up by id at each step, so once it is gone find gives null and later
        // frames do nothing.
        if (Entity* v = rt().find(victim)) {
            v->destroy();
        }
    }
};

TEST_F(RuntimeTest, DestroyedEntityGetsNoMoreCallsAndItsIdResolvesToNull) {
    Killer& k = t.rt.create<Killer>(0, 0);
    Probe& victim = probe("victim");
    // Copied before the frame, because the reference must not be used once the entity is
    // destroyed.
    EntityId id = victim.id();
    k.victim = id;
    t.frames(1);
    EXPECT_EQ(t.rt.find(id), nullptr);
    EXPECT_EQ(callsOf("victim"), (std::vector<std::string>{"destroy"}));
    calls.clear();
    t.frames(3);
    EXPECT_TRUE(callsOf("victim").empty());
    Probe& later = probe("later");
    EXPECT_GT(later.id(), id) << "ids are never reused";
    EXPECT_EQ(t.rt.get<Probe>(id), nullptr);
}

// Asks for the next screen from its step handler.
class Leaver : public Entity {
  public:
    static constexpr int kTypeNumber = 4;
    static constexpr const char* kTypeName = "Leaver";
    bool stepsAfterRequest = false;
    bool requested = false;

  protected:
    void onStep() override {
        if (requested) {
            stepsAfterRequest = true;
        }
        requested = true;
        rt().gotoNextScreen();
    }
};

TEST_F(RuntimeTest, ScreenChangesAtTheEndOfTheFrameAndPersistentEntitiesSurvive) {
    Probe& keeper = probe("keeper");
    keeper.persistent = true;
    EntityId keeperId = keeper.id();
    probe("local");
    t.rt.create<Leaver>(0, 0);
    calls.clear();
    t.frames(1);
    EXPECT_EQ(t.rt.screenName(), "second");
    EXPECT_NE(t.rt.find(keeperId), nullptr);
    EXPECT_EQ(t.rt.count<Probe>(), 1);
    EXPECT_EQ(t.rt.count<Leaver>(), 0);
    EXPECT_EQ(callsOf("local"), (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(callsOf("keeper"), (std::vector<std::string>{"screenStart"}));
    // The local probe drew in the frame of the request: the change waits for the frame's end.
    bool localDrew = false;
    for (const auto& c : calls) {
        localDrew = localDrew || c == "local:draw0";
    }
    EXPECT_TRUE(localDrew);
    // A restart enters the same screen anew, so keeper gets a second screenStart; the list was not
    // cleared in between, hence the count of 2.
    t.rt.restartScreen();
    t.frames(1);
    EXPECT_EQ(t.rt.screenName(), "second");
    EXPECT_EQ(callsOf("keeper").size(), 2u);
}

TEST_F(RuntimeTest, MotionTowardsAPointAndDistanceFromTheArea) {
    Probe& p = probe("m", 0, 0);
    // The way is 50 long, so speed 5 moves (3, 4) a frame: (6, 8) after two, with 40 left.
    p.moveTowardsPoint(30, 40, 5);
    t.frames(2);
    EXPECT_NEAR(p.x, 6, 1e-9);
    EXPECT_NEAR(p.y, 8, 1e-9);
    EXPECT_NEAR(p.distanceToPoint(30, 40), 40, 1e-9) << "a point area: plain distance";
    p.stopMotion();
    p.x = 100;
    p.y = 100;
    p.sprite = squareSprite;  // area 80..120
    EXPECT_EQ(p.distanceToPoint(110, 90), 0);
    EXPECT_NEAR(p.distanceToPoint(150, 100), 30, 1e-9);
    // The point lies 3 and 4 beyond the corner at (120, 120), so 5 away.
    EXPECT_NEAR(p.distanceToPoint(123, 124), 5, 1e-9);
}

TEST_F(RuntimeTest, FrameAnimationWrapsAtTheFrameCount) {
    Probe& p = probe("anim");
    p.sprite = squareSprite;
    p.frameSpeed = 0.5;
    // Nine frames at 0.5 make 4.5, which wraps at 4 to 0.5 and shows frame 0; three more give 2.
    t.frames(9);
    EXPECT_DOUBLE_EQ(p.frameIndex, 0.5);
    EXPECT_EQ(p.currentFrame(), 0);
    t.frames(3);
    EXPECT_EQ(p.currentFrame(), 2);
}

}  // namespace
}  // namespace tessera
