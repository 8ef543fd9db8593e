/*
 * Follows an interstitial ad from its load request to its closing, using the local ad service and
 * its placeholder card. Setting up the ads asks for the first load, a persistent helper gets the
 * report some frames later, and a failure asks again. A loaded ad can be shown as a card that
 * takes the pointer and the back key until it is closed, which in turn asks for the next load. The
 * tests follow this through the log, the journal of ad calls and the service's own state.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "monetisation/Ads.hpp"
#include "monetisation/InterstitialAdsHelper.hpp"
#include "monetisation/RateApp.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

// Both texts are compared with the log literally, so a change to either message has to be made
// here too.
constexpr const char* kLoaded = "Inerstitial ad loaded";
constexpr const char* kFailed = "Interstitial failed to load, loading another one";

// Counts requests since the start of the stage, whatever became of them. The start-up request is
// included, so a test that closes one card expects 2.
int LoadRequests(MonetisationStage& s) {
    int n = 0;
    for (const std::string& call : s.history(Journal::kAds)) {
        n += call.rfind("interstitial.load ", 0) == 0 ? 1 : 0;
    }
    return n;
}

// The first interstitial is asked for at start-up and its report arrives a while later, to
// the helper that outlives the screen.
TEST(Interstitial, FirstLoadIsReportedLaterToThePersistentHelper) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    auto* helper = s.t.rt.first<InterstitialAdsHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->persistent);
    EXPECT_EQ(LoadRequests(s), 1);
    s.frames(1);
    EXPECT_FALSE(s.logged(kLoaded)) << "a load is never reported in the frame it is asked for";
    s.frames(LocalAdService::kLoadFrames);
    EXPECT_EQ(s.loggedCount(kLoaded), 1);
    EXPECT_TRUE(s.ads()->interstitialLoaded());
    EXPECT_EQ(LoadRequests(s), 1);
}

TEST(Interstitial, FailedLoadsAreLoggedAndRetried) {
    MonetisationStage s(OsKind::Android);
    // Set before the ads are created, so that the very first load fails.
    s.game.g.AdsSimulateLoadFailures = 1;
    Ads_Create(s.game);
    s.frames(LocalAdService::kLoadFrames + 1);
    EXPECT_EQ(s.loggedCount(kFailed), 1);
    // The failure was followed by a new request at once: one from start-up and one retry. Another
    // kLoadFrames later the retry has failed too, which makes 3.
    EXPECT_EQ(LoadRequests(s), 2);
    s.frames(LocalAdService::kLoadFrames);
    EXPECT_EQ(s.loggedCount(kFailed), 2);
    EXPECT_EQ(LoadRequests(s), 3);
    EXPECT_FALSE(s.logged(kLoaded));

    // The third request is already under way and still succeeds, so the switch counts when a load
    // ends, not when it is asked for.
    s.game.g.AdsSimulateLoadFailures = 0;
    s.frames(LocalAdService::kLoadFrames);
    EXPECT_EQ(s.loggedCount(kLoaded), 1);
    s.frames(3 * LocalAdService::kLoadFrames);
    EXPECT_EQ(LoadRequests(s), 3) << "a loaded interstitial is not asked for again";
}

TEST(Interstitial, EnvironmentSwitchMakesLoadsFail) {
    ::setenv("TESSERA_ADS_FAIL", "1", 1);
    // The variable is read while the stage is built. It is cleared straight afterwards so that
    // later tests in the same process don't see it.
    MonetisationStage s(OsKind::Android);
    ::unsetenv("TESSERA_ADS_FAIL");
    Ads_Create(s.game);
    s.frames(LocalAdService::kLoadFrames + 1);
    EXPECT_EQ(s.loggedCount(kFailed), 1);
}

// Shown over a rate-app panel: while the card is up, taps reach only the card; the first tap
// closes it and the next interstitial is loaded.
TEST(Interstitial, CardTakesThePointerUntilTapped) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    // Puts the rate button under the point tapped below, so a press that got past the card would
    // change its frame.
    SetRateAppPanelVisibility(s.game, 1);
    s.frames(LocalAdService::kLoadFrames + 1);
    InterstitialAd_Show(s.game);
    ASSERT_TRUE(s.ads()->interstitialShown());
    auto* rateNow = s.t.rt.first<ButtonRateNow>();
    double cx = 240;
    double cy = s.t.rt.view(0).height() / 2;
    s.press(cx, cy);
    EXPECT_EQ(rateNow->currentFrame(), 0) << "the panel under the card saw the press";
    s.release(cx, cy);
    EXPECT_FALSE(s.ads()->interstitialShown());
    // No page was opened, so the release didn't reach the button either.
    EXPECT_TRUE(s.history(Journal::kUrls).empty());
    EXPECT_EQ(LoadRequests(s), 2);
    s.press(cx, cy);
    EXPECT_EQ(rateNow->currentFrame(), 1) << "after the card the game has the pointer again";
}

TEST(Interstitial, PressThatBeganBeforeTheCardDoesNotCloseIt) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    s.frames(LocalAdService::kLoadFrames + 1);
    // The press comes before the card and only the release after it. The card needs both, which
    // the tap at the end gives it.
    s.press(100, 100);
    InterstitialAd_Show(s.game);
    s.release(100, 100);
    EXPECT_TRUE(s.ads()->interstitialShown());
    s.tap(100, 100);
    EXPECT_FALSE(s.ads()->interstitialShown());
}

TEST(Interstitial, TheBackKeyClosesTheCardAndGoesNoFurther) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    s.frames(LocalAdService::kLoadFrames + 1);
    InterstitialAd_Show(s.game);
    FrameInput back;
    back.backDown = true;
    s.frames(1, back);
    EXPECT_TRUE(s.ads()->interstitialShown()) << "closed on the key's release";
    // The default input has the back key up, so this frame is the release.
    s.frames(1);
    EXPECT_FALSE(s.ads()->interstitialShown());
    EXPECT_EQ(LoadRequests(s), 2);
}

TEST(Interstitial, DueButNotLoadedShowsNothing) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    // No frame has run since the request, so the load can't have been reported yet.
    InterstitialAd_Show(s.game);
    EXPECT_FALSE(s.ads()->interstitialShown());
    EXPECT_EQ(s.history(Journal::kAds).back(), "interstitial.show (none loaded)");
}

// The placeholders live in the screen-fixed layer: the banner at its own size and place, the
// card over the whole layer.
TEST(Interstitial, PlaceholdersAreDrawnInTheScreenFixedLayer) {
    MonetisationStage s(OsKind::Android);
    Ads_Create(s.game);
    BannerAds_ResetPos(s.game);
    BannerAds_Animate(s.game, 0);
    // The wait has to cover both the load and the banner's slide of 25 frames; otherwise the
    // banner wouldn't be at 1180 yet.
    s.frames(LocalAdService::kLoadFrames + 1);
    InterstitialAd_Show(s.game);
    s.frames(1);
    const GameArt& art = s.game.art;
    bool inGui = false;
    bool banner = false;
    bool card = false;
    for (const DrawCommand& c : s.t.rt.drawList().commands) {
        // Commands are read in drawing order and the flag stays set once the layer begins, so a
        // sprite drawn before that point doesn't count.
        inGui = inGui || c.kind == DrawCommand::Kind::BeginGui;
        if (c.kind != DrawCommand::Kind::Sprite || !inGui) {
            continue;
        }
        banner = banner || (c.sprite == art.adBanner && c.x == 40 && c.y == 1180 &&
                            c.width == 640 && c.height == 100);
        card = card || (c.sprite == art.interstitialCard && c.x == 0 && c.y == 0 &&
                        c.width == 720 && c.height == 1280);
    }
    EXPECT_TRUE(banner);
    EXPECT_TRUE(card);
}

}  // namespace
}  // namespace tessera::testing
