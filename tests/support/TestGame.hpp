#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Game.hpp"
#include "runtime/Script.hpp"
#include "startup/Install.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera::testing {

// The whole game, headless, with its own empty save folder. By default it reads the shipped
// content; pass another data folder for fixtures.
struct TestGame {
    explicit TestGame(SystemInfo system = SystemInfo{}, std::string dataDir = TESSERA_TEST_DATA_DIR,
                      std::optional<std::pair<int, int>> startLevel = std::nullopt)
        : t(system), game(t.rt, Config(std::move(dataDir), saves, startLevel)) {
        InstallGame(game);
    }

    static GameConfig Config(std::string dataDir, const TempDir& saves,
                             std::optional<std::pair<int, int>> startLevel) {
        GameConfig c;
        c.dataDir = std::move(dataDir);
        c.saveDir = saves.path().string();
        c.startLevel = startLevel;
        return c;
    }

    void start() { t.rt.start(); }
    // Runs n frames with the pointer where the last script left it.
    void frames(int n) {
        FrameInput in;
        in.pointerDown = pointer.down;
        in.pointerX = pointer.x;
        in.pointerY = pointer.y;
        t.frames(n, in);
    }
    void frames(int n, const FrameInput& in) { t.frames(n, in); }
    // Runs frames until the screen is `name` (at most `limit` frames); false if it never is.
    bool runUntilScreen(const std::string& name, int limit = 600) {
        for (int i = 0; i < limit && t.rt.screenName() != name; ++i) {
            t.frames(1);
        }
        return t.rt.screenName() == name;
    }
    // Runs an input script to its end; returns "" or the script's error. The pointer stays
    // where the last script left it.
    std::string script(const std::string& text) {
        std::string error;
        auto s = Script::Parse("test", text, &error);
        if (!s) {
            return error;
        }
        s->setPointer(pointer);
        FrameInput in;
        for (;;) {
            Script::Step step = s->next(t.rt, t.backend, in);
            pointer = s->pointer();
            if (step == Script::Step::Done) {
                return "";
            }
            if (step == Script::Step::Failed) {
                return s->error();
            }
            t.rt.runFrame(in);
            t.backend.present(t.rt);
            in = FrameInput{};
        }
    }

    Runtime& rt() { return t.rt; }
    Globals& g() { return game.g; }
    Journal& journal() { return t.rt.journal(); }

    TempDir saves;
    Script::Pointer pointer;  // carried from one script to the next
    TestRuntime t;
    Game game;
};

}  // namespace tessera::testing
