#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/Journal.hpp"
#include "tests/support/SurfaceScreen.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera::testing {

// A game on the main menu and two canvases that draw its frames on surfaces of the window's
// format, as the window draws them: `parts` for frames repainted where they changed, `whole`
// for the same frames painted whole.
template <typename Parts>
class OnTheMainMenuWith {
  public:
    explicit OnTheMainMenuWith(const SystemInfo& system = {}) : game_(system), log_(journal_) {
        log_.setQuiet(true);
    }
    // Starts the game and makes the canvases, at the system's display size.
    ::testing::AssertionResult start() {
        game_.start();
        if (!game_.runUntilScreen("main_menu")) {
            return ::testing::AssertionFailure() << "the main menu did not show";
        }
        parts_.emplace(game_.rt().assets(), size(), log_);
        whole_.emplace(game_.rt().assets(), size(), log_);
        if (!parts_->ready() || !whole_->ready()) {
            return ::testing::AssertionFailure() << SDL_GetError();
        }
        return ::testing::AssertionSuccess();
    }
    TestGame& game() { return game_; }
    Log& log() { return log_; }
    Size size() const { return game_.t.rt.system().display; }
    Parts& parts() { return *parts_; }
    SurfaceScreen& whole() { return *whole_; }

  private:
    TestGame game_;
    Journal journal_;
    Log log_;
    std::optional<Parts> parts_;
    std::optional<SurfaceScreen> whole_;
};

using OnTheMainMenu = OnTheMainMenuWith<SurfaceScreen>;

// Every frame of a walk through the game (the falling decoration, fades, the world list dragged
// and flung, a level opened, a block carried over the others and let go) repainted in parts, or
// with the last frame's pixels moved where the list moved, gives the same pixels as the frame
// painted whole. On a 1080 x 1920 phone the view is scaled by 2.25: the list moves by 22 or
// 23 pixels a frame, and its rows and the texts on them each round their own place, so they
// move a pixel apart.
template <typename Parts>
void WalkRepaintsTheWholePicture(const SystemInfo& system, std::uint64_t seed) {
    OnTheMainMenuWith<Parts> menu(system);
    menu.game().rt().random().forceSeed(seed);  // where the decoration's squares fall
    ASSERT_TRUE(menu.start());
    TestGame& g = menu.game();
    const Size size = menu.size();
    Parts& parts = menu.parts();
    SurfaceScreen& whole = menu.whole();
    whole.canvas().setSkipsHidden(false);  // every item drawn, in order

    std::vector<std::string> steps;
    auto add = [&steps](const std::string& line, int times = 1) {
        for (int i = 0; i < times; ++i) {
            steps.push_back(line);
        }
    };
    add("wait 1", 150);  // the title builds itself, the decoration falls
    add("down 240 571");
    add("up");
    add("wait 1", 40);  // the fades
    add("down 240 700");
    for (int y = 690; y >= 400; y -= 10) {
        add("move 240 " + std::to_string(y));  // the list follows the pointer
    }
    add("up");
    add("wait 1", 30);  // and glides on
    add("down 240 600");
    for (int y = 610; y <= 900; y += 15) {
        add("move 240 " + std::to_string(y));
    }
    add("up");
    add("wait 1", 60);
    add("down 240 100");  // world 0
    add("up");
    add("wait 1", 40);
    add("down 78 136");  // level 0
    add("up");
    add("wait 1", 80);
    int frame = 0;
    long long repainted = 0;
    auto play = [&](const std::vector<std::string>& lines) {
        for (const std::string& step : lines) {
            ASSERT_EQ(g.script(step + "\n"), "") << step;
            const DirtyRegion& dirty = parts.draw(g.rt().drawList(), false);
            repainted += dirty.area();
            if (++frame % 3 == 0) {
                whole.draw(g.rt().drawList(), true);
                std::string difference = FirstDifference(parts.surface(), whole.surface(),
                                                         "repainted in parts", "whole");
                ASSERT_EQ(difference, "") << "frame " << frame << " on " << g.rt().screenName()
                                          << " after '" << step << "'";
            }
        }
    };
    play(steps);
    // A block picked up, carried over the others and the silhouette, and let go.
    std::vector<const Entity*> blocks;
    for (Entity* e : g.rt().liveEntities()) {
        if (e->typeName() == "Block") {
            blocks.push_back(e);
        }
    }
    ASSERT_GE(blocks.size(), 2u);
    double x = blocks[0]->x;
    double y = blocks[0]->y;
    steps.assign(1, "down " + std::to_string(x) + " " + std::to_string(y));
    for (int i = 1; i <= 40; ++i) {
        double t = i / 40.0;
        double bx = x + (blocks[1]->x - x) * t;
        double by = y + (blocks[1]->y - y) * t - 200 * t * (1 - t);
        steps.push_back("move " + std::to_string(bx) + " " + std::to_string(by));
    }
    steps.push_back("up");
    steps.insert(steps.end(), 60, "wait 1");  // it flies home
    play(steps);
    EXPECT_EQ(g.rt().screenName(), "game");
    EXPECT_GT(parts.shifts(), 10) << "the dragged list moved the last frame's pixels";
    // Far less than every frame whole.
    EXPECT_LT(repainted, static_cast<long long>(frame) * size.width * size.height / 2);
}

// A walk's seed: TESSERA_WALK_SEED where it is set (to walk a failed run again), else a new one.
inline std::uint64_t WalkSeed() {
    if (const char* fixed = std::getenv("TESSERA_WALK_SEED")) {
        return std::strtoull(fixed, nullptr, 10);
    }
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

// The walk on a 480 x 854 window (a scale of 1) and on a 1080 x 1920 phone (2.25), with the
// decoration of the seed, or of a new one in each run.
template <typename Parts>
void WalkRepaintsTheWholePictureAtBothSizes(std::optional<std::uint64_t> seed = std::nullopt) {
    std::uint64_t walked = seed.value_or(WalkSeed());
    SCOPED_TRACE("seed " + std::to_string(walked) + " (TESSERA_WALK_SEED walks it again)");
    for (const SystemInfo& system : {SystemInfo{}, SystemInfo{OsKind::Android, Size{1080, 1920}}}) {
        SCOPED_TRACE(std::to_string(system.display.width) + " x " +
                     std::to_string(system.display.height));
        WalkRepaintsTheWholePicture<Parts>(system, walked);
    }
}

}  // namespace tessera::testing
