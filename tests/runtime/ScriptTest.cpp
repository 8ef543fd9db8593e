/*
 * Checks the text scripts that drive a runtime, and the JSON line that describes its state. A
 * script is parsed whole, with errors that give file and line, and then asked for one frame of
 * input at a time; the caller runs that frame before asking again. The state test fills a runtime
 * with an entity, a timer, a sound and a message, and reads them back from the parsed line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/FieldWriter.hpp"
#include "runtime/Script.hpp"
#include "runtime/StateDump.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera {
namespace {

using testing::TestRuntime;

TEST(ScriptParse, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (Case c : {Case{"wait 3\n# fine\n\njump 1 2\n", "s.txt:4: unknown command 'jump'"},
                   Case{"down 10\n", "s.txt:1: 'down' takes 2 argument(s), got 1"},
                   Case{"wait 2\nmove 1 abc\n", "s.txt:2: 'abc' is not a number"},
                   Case{"wait -1\n", "s.txt:1: the frame count must be a whole number"},
                   Case{"pause 1.5\n", "s.txt:1: the frame count must be a whole number"},
                   Case{"key\n", "s.txt:1: 'key' takes 1 argument(s), got 0"},
                   Case{"key HR\n", "s.txt:1: 'key' takes one letter, got 'HR'"},
                   Case{"key 7\n", "s.txt:1: 'key' takes one letter, got '7'"}}) {
        std::string error;
        EXPECT_FALSE(Script::Parse("s.txt", c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(Script::Parse("ok", "wait 1 # comment\nup\nstate out.json\n", &error));
}

// Feeds a script into a runtime and returns the input of every frame.
std::vector<FrameInput> Frames(const std::string& text, TestRuntime& t) {
    std::string error;
    auto script = Script::Parse("s", text, &error);
    EXPECT_TRUE(script) << error;
    std::vector<FrameInput> out;
    FrameInput in;
    // Input and frames take turns, because a command may look at the state the last frame left.
    // The loop ends at any result other than Frame, and a script that failed to parse never enters
    // it.
    while (script && script->next(t.rt, t.backend, in) == Script::Step::Frame) {
        out.push_back(in);
        t.rt.runFrame(in);
        in = FrameInput{};
    }
    return out;
}

TEST(ScriptRun, InputCommandsTakeTheirFrames) {
    TestRuntime t;
    t.rt.addScreen(ScreenDef{"only", 480, 60, kBlack, nullptr});
    t.rt.start();
    auto frames = Frames("wait 2\ndrag 0 0 30 60 3\nback\npause 2\nkey h\n", t);
    // In order: wait 2 is frames 0 and 1, the drag 2 to 6, back 7 and 8, pause 9 and 10, and the
    // key 11. A drag of 3 steps takes 5 frames, with one to press and one to release.
    ASSERT_EQ(frames.size(), 2u + 5u + 2u + 2u + 1u);
    EXPECT_FALSE(frames[0].pointerDown);
    EXPECT_TRUE(frames[2].pointerDown);  // drag: down at the start
    EXPECT_EQ(frames[2].pointerX, 0);
    // 30 across in 3 steps is 10 per frame; the last step, frame 5, reaches the end point.
    EXPECT_EQ(frames[3].pointerX, 10);  // then even steps
    EXPECT_EQ(frames[5].pointerY, 60);
    EXPECT_TRUE(frames[5].pointerDown);
    EXPECT_FALSE(frames[6].pointerDown);  // and up at the end
    EXPECT_TRUE(frames[7].backDown);
    EXPECT_FALSE(frames[8].backDown);
    EXPECT_TRUE(frames[9].paused && frames[10].paused);
    EXPECT_EQ(frames[11].keys, "H") << "a key press lasts one frame, in capitals";
    EXPECT_EQ(frames[10].keys, "");
}

TEST(ScriptRun, ExpectScreenFailsWithExitCodeOne) {
    TestRuntime t;
    t.rt.addScreen(ScreenDef{"loading", 480, 60, kBlack, nullptr});
    t.rt.start();
    std::string error;
    auto script = Script::Parse("s", "wait 1\nexpect-screen loading\nexpect-screen game\n", &error);
    ASSERT_TRUE(script);
    FrameInput in;
    ASSERT_EQ(script->next(t.rt, t.backend, in), Script::Step::Frame);
    t.rt.runFrame(in);
    EXPECT_EQ(script->next(t.rt, t.backend, in), Script::Step::Failed);
    EXPECT_EQ(script->exitCode(), 1);
    EXPECT_NE(script->error().find("s:3: expected the screen game, but the screen is loading"),
              std::string::npos)
        << script->error();
}

class Described : public Entity {
  public:
    static constexpr int kTypeNumber = 7;
    static constexpr const char* kTypeName = "Described";
    // Covers three kinds of value: a number, a colour and a list of ids. The colour and the list
    // both come out as JSON arrays.
    void describe(FieldWriter& w) const override {
        w.field("tilePosX", 3);
        w.field("color", Color{1, 2, 3});
        w.field("squares", std::vector<EntityId>{4, 5});
    }
};

TEST(StateDump, OneJsonLineWithEntitiesAndTheJournal) {
    TestRuntime t;
    t.rt.addScreen(ScreenDef{"game", 480, 60, kBlack, nullptr});
    // What this callback writes appears under "globals", apart from the fields of the entities.
    t.rt.setStateDescriber([](FieldWriter& w) { w.field("steeringEnabled", 1); });
    t.rt.start();
    Described& d = t.rt.create<Described>(10, 20);
    d.setTimer(2, 30);
    t.rt.playSound(4, 0);
    t.rt.messageBox("hello");
    t.frames(1);
    std::string line = StateLine(t.rt);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["screen"], "game");
    EXPECT_EQ(j["globals"]["steeringEnabled"], 1);
    EXPECT_EQ(j["views"][0]["view"]["width"], 480);
    ASSERT_EQ(j["entities"].size(), 1u);
    const auto& e = j["entities"][0];
    EXPECT_EQ(e["type"], "Described");
    EXPECT_EQ(e["x"], 10);
    // The timer was set to 30 and one frame has run, so 29 are left.
    EXPECT_EQ(e["timers"][2], 29);
    EXPECT_EQ(e["fields"]["color"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(e["fields"]["squares"], nlohmann::json({4, 5}));
    // The journal holds text, so sound 4 appears as the string "4".
    EXPECT_EQ(j["sounds"], nlohmann::json({"4"}));
    EXPECT_EQ(j["messageBoxes"], nlohmann::json({"hello"}));
    // Writing a line empties the journal, so the first line must be kept if its sounds are still
    // needed.
    auto again = nlohmann::json::parse(StateLine(t.rt));
    EXPECT_TRUE(again["sounds"].empty()) << "each line holds what happened since the last";
}

}  // namespace
}  // namespace tessera
