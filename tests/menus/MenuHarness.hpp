#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TestGame.hpp"

namespace tessera::testing {

// The whole game from a first start with the shipped content, driven through the menus with
// the input script.
struct MenuGame {
    MenuGame() {
        t.start();
        t.runUntilScreen("main_menu");
    }

    // Runs a script; fails the test on a script error.
    void run(const std::string& text) {
        std::string error = t.script(text);
        ASSERT_EQ(error, "") << text;
    }
    void wait(int frames) { run("wait " + std::to_string(frames) + "\n"); }
    // A press and a release at one point, a frame each.
    void tap(double x, double y) {
        run("down " + std::to_string(x) + " " + std::to_string(y) + "\nup\n");
    }
    // From the main menu (with its buttons shown) to the world selection, and on.
    void toWorldSelection() {
        wait(130);
        tap(240, 571);
        wait(20);
    }
    void toLevelSelection() {
        toWorldSelection();
        tap(240, 100);  // world 0's panel
        wait(20);
    }

    template <class T>
    T& one() {
        T* e = t.rt().first<T>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    std::string screen() { return t.rt().screenName(); }
    Globals& g() { return t.g(); }
    Runtime& rt() { return t.rt(); }
    int count(const std::string& channel, const std::string& what) {
        const auto& h = t.journal().history(channel);
        return static_cast<int>(std::count(h.begin(), h.end(), what));
    }
    int sounds(int number) { return count(Journal::kSounds, std::to_string(number)); }
    // The texts drawn in the last frame.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const DrawCommand& d : t.rt().drawList().commands) {
            if (d.kind == DrawCommand::Kind::Text) {
                out.push_back(d.text);
            }
        }
        return out;
    }

    TestGame t;
};

}  // namespace tessera::testing
