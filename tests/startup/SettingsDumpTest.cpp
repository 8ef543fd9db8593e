#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "art/GameArt.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using nlohmann::json;
using testing::TestGame;

// The globals of the state line the game writes once it has left the loading screen.
json DumpedGlobals(TestGame& t) {
    std::string path = t.saves.file("state.json");
    EXPECT_EQ(t.script("wait 70\nexpect-screen main_menu\nstate " + path + "\n"), "");
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return json::parse(line)["globals"];
}

// Every setting appears in the state dump under its name and in its group, with the value the
// game started with: its default, or what the platform and the art made of it.
TEST(Settings, StateDumpShowsTheValuesTheGameStartedWith) {
    struct Case {
        OsKind os;
        int displayWidth;
        double bottomMargin;
        int ads, rateApp, analytics;
    };
    for (Case c : {Case{OsKind::Desktop, 480, 100, 0, 1, 0},
                   Case{OsKind::Android, 720, 85, 1, 1, 1}, Case{OsKind::Ios, 750, 85, 1, 0, 0}}) {
        SCOPED_TRACE(std::string(OsKindName(c.os)));
        TestGame t(SystemInfo{c.os, {c.displayWidth, 1334}});
        t.start();
        json globals = DumpedGlobals(t);
        const json& s = globals["settings"];
        const json& m = globals["monetisationSettings"];
        ASSERT_TRUE(s.is_object());
        ASSERT_TRUE(m.is_object());
        EXPECT_EQ(s["DisplayWidth"], c.displayWidth);
        EXPECT_EQ(s["RandomSeed"], 1);
        EXPECT_EQ(s["TimeToStartTexturesPreloading"], 1);
        EXPECT_EQ(s["TileWidth"], 40);
        EXPECT_EQ(s["BoardTopMargin"], 87);
        EXPECT_EQ(s["BoardBottomMargin"], c.bottomMargin);
        EXPECT_EQ(s["SelectedBlock_yTranslation"], -60);
        EXPECT_EQ(s["GameRoomColors"].size(), 6u);
        EXPECT_EQ(s["GameRoomColors"][0], s["NonGameRoomBackgroundColor"]);
        EXPECT_EQ(s["NonGameRoomBackgroundColor"], json({234, 251, 252}));
        EXPECT_EQ(s["WorldsNames"], json({"WHITE", "RED", "ORANGE", "GREEN", "YELLOW", "BLUE"}));
        EXPECT_EQ(s["World_Level_panelClickReactionDelay"], 0.01);
        EXPECT_EQ(m["AdsEnabled"], c.ads);
        EXPECT_EQ(m["RateAppPanelEnabled"], c.rateApp);
        EXPECT_EQ(m["AnalyticsEnabled"], c.analytics);
        EXPECT_EQ(m["AdMobBannerAdId_Android"], "ca-app-pub-0000000000000000/1000000001");
        EXPECT_EQ(m["AdMobBannerAdID_iOS"], "");
        EXPECT_EQ(m["RateAppPanel_DimnessColor"], json({255, 255, 255}));
        EXPECT_EQ(m["RateAppPanel_RateNow_xPos"],
                  t.rt().assets().sprite(t.game.art.rateAppPanel)->width / 2.0);
        EXPECT_EQ(m["RateAppStoreLink_Android"], "market://details?id=org.tessera.game");
        EXPECT_EQ(m["GoogleAnalytics_AppId_Android"], "UA-00000000-1");
        // Each setting once: no name in both groups, none among the shared state.
        for (const auto& [name, value] : s.items()) {
            EXPECT_FALSE(m.contains(name)) << name;
            EXPECT_FALSE(globals["state"].contains(name)) << name;
        }
    }
}

// Start-up gives every setting its default again, whatever an earlier run left in it.
TEST(Settings, StartUpRestoresTheDefaults) {
    TestGame t;
    t.g().UnlockAllLevels = 1;
    t.g().WorldsNames.clear();
    t.g().AndroidPackageId = "changed";
    t.g().AdsSimulateLoadFailures = 1;
    t.start();
    json globals = DumpedGlobals(t);
    EXPECT_EQ(globals["settings"]["UnlockAllLevels"], 0);
    EXPECT_EQ(globals["settings"]["WorldsNames"].size(), 6u);
    EXPECT_EQ(globals["monetisationSettings"]["AndroidPackageId"], "org.tessera.game");
    EXPECT_EQ(globals["monetisationSettings"]["RateAppStoreLink_Web"],
              "https://play.google.com/store/apps/details?id=org.tessera.game");
    EXPECT_EQ(globals["monetisationSettings"]["AdsSimulateLoadFailures"], 0);
}

}  // namespace
}  // namespace tessera
