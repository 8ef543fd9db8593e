/*
 * Builds a running game on a blank screen in a fixed order: services and types go in before the
 * runtime starts, and InitGlobals fills the shared state after it. Both constructors end in the
 * one that takes a save folder. The helpers then replace the progress held in memory or search the
 * log.
 */
#include "tests/monetisation/MonetisationStage.hpp"

#include <algorithm>
#include <memory>

#include "app/Services.hpp"
#include "save/Progress.hpp"
#include "startup/Install.hpp"
#include "startup/Settings.hpp"

namespace tessera::testing {

namespace {

GameConfig StageConfig(const std::filesystem::path& saveDir) {
    GameConfig c;
    c.dataDir = TESSERA_TEST_DATA_DIR;
    c.saveDir = saveDir.string();
    return c;
}

}  // namespace

MonetisationStage::MonetisationStage(OsKind os, Size display)
    : MonetisationStage(os, std::filesystem::path(), display) {}

// An empty path selects the stage's own folder; ownSaves and t are declared before game, so both
// exist when it is built.
MonetisationStage::MonetisationStage(OsKind os, const std::filesystem::path& saveDir, Size display)
    : t(SystemInfo{os, display}),
      game(t.rt, StageConfig(saveDir.empty() ? ownSaves.path() : saveDir)) {
    InstallServices(game, t.backend);
    RegisterMonetisationTypes(game);
    t.rt.addScreen(ScreenDef{"stage", 480, 60, kBlack, nullptr});
    t.rt.start();
    InitGlobals(game);
}

void MonetisationStage::setSolvedLevels(int count) {
    auto world = std::make_shared<WorldProgressTransfer>();
    world->worldId = 0;
    world->state = kUnlocked;
    // Runs to count inclusive: 2 gives levels 0 and 1 solved and level 2 open, 0 gives one open
    // level.
    for (int i = 0; i <= count; ++i) {
        auto level = std::make_shared<LevelProgressTransfer>();
        level->levelId = i;
        level->state = i < count ? kSolved : kUnlocked;
        world->levelsProgress.push_back(level);
    }
    // A new object each time, so repeated calls replace the progress instead of adding worlds.
    game.g.gameProgress = std::make_shared<GameProgressTransfer>();
    game.g.gameProgress->worldsProgress.push_back(world);
}

int MonetisationStage::loggedCount(const std::string& line) {
    const auto& lines = history(Journal::kLog);
    // Only whole lines that match exactly are counted.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool MonetisationStage::logged(const std::string& line) {
    return loggedCount(line) > 0;
}

}  // namespace tessera::testing
