// A player's first start on the desktop: every shipped level played through the screens with
// the input script, from the play button to the last level of the last world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "menus/LevelSelection.hpp"
#include "menus/MainMenu.hpp"
#include "menus/WorldSelection.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/LevelController.hpp"
#include "runtime/IniStorage.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"
#include "tests/support/TestGame.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera {
namespace {

using tools::Cell;
using tools::Polyomino;

std::string Num(double v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

// The centre of an entity's area, where a finger would touch it.
std::pair<double, double> Centre(const Entity& e) {
    Rect r = e.area();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class Player {
  public:
    Player() {
        t.start();
        EXPECT_TRUE(t.runUntilScreen(kMainMenuScreen));
    }

    Runtime& rt() { return t.rt(); }
    Globals& g() { return t.g(); }
    const std::string& screen() { return t.rt().screenName(); }

    void run(const std::string& script) {
        std::string error = t.script(script);
        ASSERT_EQ(error, "") << script;
    }
    void tap(double x, double y) { run("down " + Num(x) + " " + Num(y) + "\nup\n"); }
    // Runs frames until the condition holds; false after `limit` frames without it.
    bool waitFor(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            run("wait 1\n");
        }
        return done();
    }
    bool waitForScreen(const char* name) {
        return waitFor([&] { return screen() == name; });
    }

    // The play button once it has faded in.
    void pressPlay() {
        ASSERT_TRUE(waitFor([&] {
            ButtonPlay* play = rt().first<ButtonPlay>();
            return play != nullptr && play->alpha >= 1;
        }));
        auto [x, y] = Centre(*rt().first<ButtonPlay>());
        tap(x, y);
        ASSERT_TRUE(waitForScreen(kWorldSelectionScreen));
    }

    WorldPanel* worldPanel(int worldId) {
        for (WorldPanel* panel : rt().all<WorldPanel>()) {
            if (panel->worldId == worldId) {
                return panel;
            }
        }
        return nullptr;
    }

    // Scrolls the world grid with a slow drag until the world's panel is wholly in view, then
    // taps it.
    void openWorld(int worldId) {
        run("wait 30\n");  // the enter fade
        WorldPanel* panel = worldPanel(worldId);
        ASSERT_NE(panel, nullptr);
        double below = panel->area().bottom - rt().view(0).height();
        if (below > 0) {
            double from = rt().view(0).height() - 150;
            run("drag 240 " + Num(from) + " 240 " + Num(from - below - 10) + " 40\nwait 60\n");
            panel = worldPanel(worldId);
            ASSERT_LE(panel->area().bottom, rt().view(0).height() + 0.5);
        }
        EXPECT_EQ(panel->worldState, kUnlocked) << "world " << worldId;
        EXPECT_EQ(panel->completedLevelsNum, 0);
        auto [x, y] = Centre(*panel);
        tap(x, y);
        ASSERT_TRUE(waitForScreen(kLevelSelectionScreen));
        EXPECT_EQ(g().currentWorldId, worldId);
    }

    // Taps the world's first level.
    void openFirstLevel() {
        run("wait 30\n");
        LevelPanel* first = nullptr;
        for (LevelPanel* panel : rt().all<LevelPanel>()) {
            first = panel->levelId == 0 ? panel : first;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->levelState, kUnlocked);
        auto [x, y] = Centre(*first);
        tap(x, y);
        ASSERT_TRUE(waitForScreen(kGameScreen));
    }

    // The blocks as they lie on the board, and where the solver puts each in the silhouette.
    std::vector<tools::PiecePlacement> solution() {
        tools::TilingProblem problem;
        std::vector<Cell> tiles;
        for (const SolutionTile* tile : rt().all<SolutionTile>()) {
            tiles.push_back(Cell{tile->tilePosX, tile->tilePosY});
        }
        problem.region = Polyomino(tiles);
        for (EntityId id : g().blocksOnBoard) {
            const Block* block = rt().get<Block>(id);
            std::vector<Cell> cells;
            for (EntityId s : block->squares) {
                const BlockSquare* square = rt().get<BlockSquare>(s);
                cells.push_back(Cell{square->tileTranslationX, square->tileTranslationY});
            }
            problem.pieces.push_back(tools::TilingPiece{{Polyomino(cells)}});
        }
        tools::SolveOptions options;
        options.solutionLimit = 1;
        return tools::SolveTiling(problem, options).first;
    }

    // Drags every block from where the game laid it out to its place in the solution.
    void solveLevel() {
        ASSERT_TRUE(waitFor([&] { return g().steeringEnabled == 1; }));
        std::vector<tools::PiecePlacement> places = solution();
        ASSERT_EQ(places.size(), g().blocksOnBoard.size());
        for (size_t i = 0; i < places.size(); ++i) {
            const Block* block = rt().get<Block>(g().blocksOnBoard[i]);
            const BlockSquare* square = rt().get<BlockSquare>(block->squares.front());
            double dx = TileCentreX(g(), places[i].column) - block->x;
            double dy = TileCentreY(g(), places[i].row) - block->y - g().SelectedBlock_yTranslation;
            run("drag " + Num(square->x) + " " + Num(square->y) + " " + Num(square->x + dx) + " " +
                Num(square->y + dy) + " 12\nwait 2\n");
            EXPECT_EQ(block->tilePosX, places[i].column) << "block " << i;
            EXPECT_EQ(block->tilePosY, places[i].row) << "block " << i;
        }
    }

    // Answers the rate-app panel once it has faded in: maybe later twice, then rate now.
    void answerRatePanel() {
        ASSERT_TRUE(waitFor([&] { return rt().first<RateAppPanel>()->alpha >= 1; }));
        RateAppPanel* panel = rt().first<RateAppPanel>();
        ButtonMaybeLater* later = rt().get<ButtonMaybeLater>(panel->buttonMaybeLater);
        ASSERT_NE(later, nullptr);
        ++panelsSeen;
        if (panelsSeen < 3) {
            // A point of the maybe-later button off the panel, so the panel's own rate-now
            // handling is out of it.
            Rect r = later->area();
            tap(r.right - 4, r.top + 4);
            ASSERT_FALSE(panel->containsPoint(r.right - 4, r.top + 4));
        } else {
            auto [x, y] = Centre(*panel);
            ASSERT_FALSE(later->containsPoint(x, y));
            tap(x, y);
        }
        EXPECT_EQ(RateAppPanelSteeringEnabled(t.game), 0) << "the panel fades out";
    }

    // From the solve to the level-completed panel, answering the rate-app panel when it comes.
    void finishLevel(int solvedBefore) {
        bool due = g().userPreferences->game_rated == 0 &&
                   (solvedBefore == 7 || (solvedBefore > 7 && (solvedBefore - 7) % 6 == 0));
        ASSERT_TRUE(waitFor([&] {
            return rt().first<RateAppPanel>() != nullptr ||
                   rt().first<LevelCompletedPanelController>() != nullptr;
        }));
        EXPECT_EQ(rt().first<RateAppPanel>() != nullptr, due) << solvedBefore << " solved before";
        if (rt().first<RateAppPanel>() != nullptr) {
            answerRatePanel();
            ASSERT_TRUE(
                waitFor([&] { return rt().first<LevelCompletedPanelController>() != nullptr; }));
        }
        // The player sees the level's number and the silhouette gone.
        std::string number = std::to_string(g().currentLevelId + 1);
        EXPECT_TRUE(waitFor([&] { return drewText(number); }, 30)) << number;
        EXPECT_EQ(rt().count<SolutionTile>(), 0);
    }

    bool drewText(const std::string& text) {
        for (const DrawCommand& d : rt().drawList().commands) {
            if (d.kind == DrawCommand::Kind::Text && d.text == text) {
                return true;
            }
        }
        return false;
    }

    // Plays the current world from its first level to its last; the game restarts itself on
    // each next level and goes back to the level selection after the last.
    void playWorld(int worldId) {
        int levels = static_cast<int>(LoadLevels(t.game, worldId).size());
        for (int level = 0; level < levels; ++level) {
            ASSERT_EQ(screen(), kGameScreen);
            ASSERT_EQ(g().currentLevelId, level);
            EntityId controller = rt().first<LevelController>()->id();
            int solvedBefore = GameProgress_GetCompletedLevelsNumber(t.game, nullptr);
            solveLevel();
            finishLevel(solvedBefore);
            EXPECT_EQ(GameProgress_GetLevel(t.game, worldId, level)->state, kSolved);
            if (level + 1 < levels) {
                ASSERT_TRUE(waitFor([&] {
                    LevelController* now = rt().first<LevelController>();
                    return now != nullptr && now->id() != controller;
                })) << "world "
                    << worldId << " level " << level;
            } else {
                ASSERT_TRUE(waitForScreen(kLevelSelectionScreen));
            }
        }
    }

    testing::TestGame t;
    int panelsSeen = 0;
};

int SavedState(IniStorage& ini, const std::string& section) {
    return static_cast<int>(ini.readReal(section, "state", -1));
}

TEST(Playthrough, EveryShippedLevelFromAFirstStart) {
    Player p;
    p.pressPlay();
    std::vector<WorldTransfer> worlds = LoadWorlds(p.t.game);
    ASSERT_EQ(worlds.size(), 6u);
    for (const WorldTransfer& world : worlds) {
        SCOPED_TRACE("world " + std::to_string(world.worldId));
        p.openWorld(world.worldId);
        p.openFirstLevel();
        p.playWorld(world.worldId);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // Back in the level selection: every level shows its solved mark.
        p.run("wait 30\n");
        for (const LevelPanel* panel : p.rt().all<LevelPanel>()) {
            EXPECT_EQ(panel->levelState, kSolved) << "level " << panel->levelId;
        }
        p.run("back\n");
        ASSERT_TRUE(p.waitForScreen(kWorldSelectionScreen));
        WorldPanel* done = p.worldPanel(world.worldId);
        EXPECT_EQ(done->worldState, kSolved);
        EXPECT_EQ(done->completedLevelsNum, done->allLevelsNum);
    }
    // The rate-app panel came after 7, 13 and 19 solved levels; rate now opened the store once.
    EXPECT_EQ(p.panelsSeen, 3);
    EXPECT_EQ(p.t.journal().history(Journal::kUrls).size(), 1u);

    IniStorage saved(p.rt().log());
    saved.open(p.t.saves.file(kProgressFile));
    for (const WorldTransfer& world : worlds) {
        EXPECT_EQ(SavedState(saved, "world_" + std::to_string(world.worldId)), kSolved);
        int levels = static_cast<int>(LoadLevels(p.t.game, world.worldId).size());
        for (int level = 0; level < levels; ++level) {
            EXPECT_EQ(SavedState(saved, "level_" + std::to_string(world.worldId) + "_" +
                                            std::to_string(level)),
                      kSolved);
        }
    }
    saved.close();
    saved.open(p.t.saves.file(kPreferencesFile));
    EXPECT_EQ(saved.readReal("Monetization", "game_rated", -1), 1);
    saved.close();
}

}  // namespace
}  // namespace tessera
