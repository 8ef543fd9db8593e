#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Services.hpp"
#include "monetisation/BannerAdsHelper.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "runtime/AnalyticsService.hpp"
#include "runtime/LocalAdService.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera::testing {
namespace {

// An analytics service that notes, for each event, whether the current level was already
// marked solved when the event came.
struct ProgressSpyAnalytics : AnalyticsService {
    explicit ProgressSpyAnalytics(Game& game) : game(game) {}
    void init(const std::string&, int) override {}
    void sendEvent(const std::string& category, const std::string& action) override {
        const LevelProgressTransfer* level =
            GameProgress_GetLevel(game, game.g.currentWorldId, game.g.currentLevelId);
        events.push_back(category + "/" + action);
        solvedAtEvent.push_back(level != nullptr && level->state == kSolved);
    }
    Game& game;
    std::vector<std::string> events;
    std::vector<bool> solvedAtEvent;
};

// The whole game with its services, opened straight on a level of world 0 of the puzzle
// fixtures, by default its last: one horizontal domino for a silhouette of two tiles.
struct FlowGame {
    explicit FlowGame(OsKind os, int level = 2)
        : t(SystemInfo{os, Size{720, 1280}}, TESSERA_TEST_FIXTURES_DIR "/puzzle",
            std::make_pair(0, level)) {
        InstallServices(t.game, t.t.backend);
        t.start();
        t.runUntilScreen("game");
    }

    Globals& g() { return t.g(); }
    Runtime& rt() { return t.rt(); }
    LocalAdService* ads() { return dynamic_cast<LocalAdService*>(t.game.ads.get()); }

    // Solved levels elsewhere, so that the gates see `count` solved levels at the solve.
    void addSolvedLevels(int count) {
        auto world = std::make_shared<WorldProgressTransfer>();
        world->worldId = 50;
        for (int i = 0; i < count; ++i) {
            auto level = std::make_shared<LevelProgressTransfer>();
            level->levelId = i;
            level->state = kSolved;
            world->levelsProgress.push_back(level);
        }
        g().gameProgress->worldsProgress.push_back(world);
    }
    template <class Fn>
    int framesUntil(Fn done, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            t.frames(1);
            if (done()) {
                return f;
            }
        }
        return -1;
    }
    // Waits for input to open, drops the blocks on the silhouette's first row, block i at its
    // column i (the domino: at its first column), and runs to the frame in which the level is
    // found solved.
    void solve() {
        ASSERT_GT(framesUntil([this] { return g().steeringEnabled == 1; }), 0);
        for (std::size_t i = 0; i < g().blocksOnBoard.size(); ++i) {
            const Block* block = rt().get<Block>(g().blocksOnBoard[i]);
            double toX = TileCentreX(g(), g().solutionLeftMarginInTiles + static_cast<int>(i));
            double toY = TileCentreY(g(), 0) - g().SelectedBlock_yTranslation;
            ASSERT_EQ(t.script("drag " + std::to_string(block->x) + " " + std::to_string(block->y) +
                               " " + std::to_string(toX) + " " + std::to_string(toY) + " 10\n"),
                      "");
            if (i + 1 < g().blocksOnBoard.size()) {
                t.frames(30);  // the block's part of the stripe shrinks away
            }
        }
        ASSERT_GT(framesUntil([this] { return g().steeringEnabled == 0; }), 0);
    }
    void tap(double x, double y) {
        t.frames(1, TestRuntime::pointer(x, y, true));
        t.frames(1, TestRuntime::pointer(x, y, false));
    }
    int analyticsLines() {
        std::ifstream in(t.game.saveFile("analytics_events.log"));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
        }
        return n;
    }
    int completedPanels() { return rt().count<LevelCompletedPanelController>(); }

    TestGame t;
};

TEST(CompletionFlow, BannerSlidesInHalfASecondAfterTheLevelOpensAndOutWhenSolved) {
    FlowGame f(OsKind::Android);
    auto helper = [&f] { return f.rt().get<BannerAdsHelper>(f.g().BannerAdsHelper); };
    int delay = f.framesUntil([&] { return helper() != nullptr; });
    EXPECT_NEAR(delay, 30, 1);
    EXPECT_EQ(helper()->bannerAdsAnimation, 0);
    f.framesUntil([&] { return helper()->bannerAdsAnimation == -1; });
    EXPECT_EQ(f.ads()->bannerY(), 1180) << "fully in view";
    f.solve();
    EXPECT_EQ(helper()->bannerAdsAnimation, 1);
    f.framesUntil([&] { return helper()->bannerAdsAnimation == -1; });
    EXPECT_EQ(f.ads()->bannerY(), 1280) << "out of view again";
}

TEST(CompletionFlow, LeavingPutsTheBannerBackAtOnce) {
    FlowGame f(OsKind::Android);
    f.framesUntil([&] { return f.ads()->bannerY() == 1180; });
    ASSERT_EQ(f.t.script("back\n"), "");
    EXPECT_EQ(f.ads()->bannerY(), 1280);
}

TEST(CompletionFlow, ASolvedLevelSendsTwoEventsTheFirstBeforeTheSolveIsRecorded) {
    FlowGame f(OsKind::Android);
    auto spy = std::make_shared<ProgressSpyAnalytics>(f.t.game);
    f.t.game.analytics = spy;
    f.solve();
    f.framesUntil([&] { return f.completedPanels() == 1; });
    EXPECT_EQ(spy->events, (std::vector<std::string>{"GameProgress/LevelCompleted",
                                                     "GameProgress/LevelCompleted"}));
    EXPECT_EQ(spy->solvedAtEvent, (std::vector<bool>{false, true}));
}

TEST(CompletionFlow, AnalyticsFileHoldsTwoLinesPerSolvedLevel) {
    FlowGame f(OsKind::Android);
    f.solve();
    EXPECT_EQ(f.analyticsLines(), 1);
    f.framesUntil([&] { return f.completedPanels() == 1; });
    EXPECT_EQ(f.analyticsLines(), 2);
}

struct DueCase {
    int solvedBefore;
    int rated;
    bool panel;
    bool interstitial;
};

// What comes between the solve and the level-completed panel, with the count before the solve.
TEST(CompletionFlow, RateAppPanelOrInterstitialWhenDue) {
    const DueCase cases[] = {{4, 0, false, true},
                             {5, 0, false, false},
                             {7, 0, true, false},
                             {7, 1, false, true},
                             {13, 0, true, false}};
    for (const DueCase& c : cases) {
        FlowGame f(OsKind::Android);
        f.addSolvedLevels(c.solvedBefore);
        f.g().userPreferences->game_rated = c.rated;
        f.solve();
        f.t.frames(1);
        std::string which =
            std::to_string(c.solvedBefore) + " solved, rated " + std::to_string(c.rated);
        EXPECT_EQ(f.rt().count<RateAppPanel>() == 1, c.panel) << which;
        EXPECT_EQ(f.ads()->interstitialShown(), c.interstitial) << which;
        EXPECT_EQ(f.completedPanels(), c.panel ? 0 : (c.interstitial ? 0 : 1)) << which;
        f.t.frames(1);
        EXPECT_EQ(f.completedPanels(), c.panel ? 0 : 1) << which;
    }
}

// Both answers let the sequence go on half a second later; the game then leaves the world's
// last level for the level selection.
TEST(CompletionFlow, AnsweringThePanelOpensTheCompletedPanelHalfASecondLater) {
    const std::pair<const char*, bool> answers[] = {{"rate now", true}, {"maybe later", false}};
    for (const auto& [name, rateNow] : answers) {
        FlowGame f(OsKind::Android);
        f.addSolvedLevels(7);
        f.solve();
        f.t.frames(40);
        const auto* panel = f.rt().first<RateAppPanel>();
        ASSERT_NE(panel, nullptr) << name;
        const auto* later = f.rt().get<ButtonMaybeLater>(panel->buttonMaybeLater);
        if (rateNow) {
            f.tap(panel->x, panel->y);
        } else {
            f.tap(later->x + 20, later->y - 20);
        }
        EXPECT_EQ(f.g().userPreferences->game_rated, rateNow ? 1 : 0) << name;
        int opened = f.framesUntil([&] { return f.completedPanels() == 1; });
        EXPECT_EQ(opened, 30) << name;
        EXPECT_EQ(f.analyticsLines(), 2) << name;
        EXPECT_TRUE(f.t.runUntilScreen("level_selection")) << name;
    }
}

// The interstitial card stays up while the next level opens under it: a press on the card
// where a block lies picks nothing up, and its release closes the card; then the game has the
// pointer again.
TEST(CompletionFlow, TheInterstitialCardTakesEveryPointerEvent) {
    FlowGame f(OsKind::Android, 1);
    f.addSolvedLevels(4);
    f.solve();
    ASSERT_GT(f.framesUntil([&] { return f.ads()->interstitialShown(); }), 0);
    ASSERT_GT(f.framesUntil([&] { return f.g().currentLevelId == 2 && f.g().steeringEnabled; }), 0);
    ASSERT_TRUE(f.ads()->interstitialShown());
    const Block* block = f.rt().get<Block>(f.g().blocksOnBoard.at(0));
    auto pickUps = [&f] {
        const auto& sounds = f.t.journal().history(Journal::kSounds);
        return std::count(sounds.begin(), sounds.end(), "6");
    };
    long before = pickUps();
    f.t.frames(1, TestRuntime::pointer(block->x, block->y, true));
    f.t.frames(5, TestRuntime::pointer(block->x + 40, block->y, true));
    EXPECT_EQ(f.g().selectedBlock, kNoEntity);
    f.t.frames(1, TestRuntime::pointer(block->x + 40, block->y, false));
    EXPECT_FALSE(f.ads()->interstitialShown());
    EXPECT_EQ(pickUps(), before);
    f.t.frames(1, TestRuntime::pointer(block->x, block->y, true));
    EXPECT_EQ(f.g().selectedBlock, block->id());
    EXPECT_EQ(pickUps(), before + 1);
}

TEST(CompletionFlow, DesktopHasNoAdServicesAndNoAnalytics) {
    FlowGame f(OsKind::Desktop);
    EXPECT_EQ(f.t.game.ads, nullptr);
    EXPECT_EQ(f.t.game.analytics, nullptr);
    f.addSolvedLevels(7);
    f.solve();
    f.t.frames(1);
    EXPECT_EQ(f.rt().count<RateAppPanel>(), 1) << "the rate-app panel is on for the desktop";
    EXPECT_EQ(f.rt().count<BannerAdsHelper>(), 0);
    EXPECT_EQ(f.g().bannerAdsLoaded, 0);
    EXPECT_FALSE(std::filesystem::exists(f.t.game.saveFile("analytics_events.log")));
    EXPECT_TRUE(f.t.journal().history(Journal::kAds).empty());
}

}  // namespace
}  // namespace tessera::testing
