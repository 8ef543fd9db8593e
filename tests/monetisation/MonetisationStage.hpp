#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.hpp"
#include "runtime/LocalAdService.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/TestRuntime.hpp"

namespace tessera::testing {

// A bare screen on one platform's rules with the monetisation types, the settings and shared
// state built as at start-up and the platform's services installed: ads, the rate-app panel
// and analytics run here without the other screens. The save folder may be shared by two
// stages to play a restart.
struct MonetisationStage {
    // With a save folder of its own.
    explicit MonetisationStage(OsKind os, Size display = Size{720, 1280});
    MonetisationStage(OsKind os, const std::filesystem::path& saveDir,
                      Size display = Size{720, 1280});

    // Progress of one world with `count` solved levels (and one more open level).
    void setSolvedLevels(int count);
    void frames(int n, const FrameInput& in = FrameInput{}) { t.frames(n, in); }
    void press(double x, double y) { t.frames(1, TestRuntime::pointer(x, y, true)); }
    void release(double x, double y) { t.frames(1, TestRuntime::pointer(x, y, false)); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }

    LocalAdService* ads() const { return dynamic_cast<LocalAdService*>(game.ads.get()); }
    const std::vector<std::string>& history(const char* channel) {
        return t.rt.journal().history(channel);
    }
    bool logged(const std::string& line);
    int loggedCount(const std::string& line);

    TempDir ownSaves;
    TestRuntime t;
    Game game;
};

}  // namespace tessera::testing
