/*
 * Checks where the ad banner rests and how it slides in and out on each platform. A reset measures
 * the banner, works out its resting place just outside the screen and makes a new helper entity;
 * an animation then gives that helper a target one banner height away, and the helper moves the
 * banner as frames run. A reset therefore has to come before any animation. Results are read from
 * the globals, the helper, the ad service and the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "monetisation/Ads.hpp"
#include "monetisation/BannerAdsHelper.hpp"
#include "runtime/AdService.hpp"
#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

// An ad service with a banner of a chosen size that only remembers where it was moved.
struct SizedBannerAds : AdService {
    SizedBannerAds(double w, double h) : w(w), h(h) {}
    void setUp(const std::string&, const std::string&) override {}
    double bannerWidth() override { return w; }
    double bannerHeight() override { return h; }
    void moveBanner(double nx, double ny) override {
        x = nx;
        y = ny;
    }
    void loadInterstitial() override {}
    void showInterstitial() override {}
    void enableBuiltInAds(double, double) override {}
    void moveBuiltInAd(double, double) override {}
    double builtInAdWidth() override { return w; }
    double builtInAdHeight() override { return h; }
    double w;
    double h;
    // Stays at -1 until the banner is first moved.
    double x = -1;
    double y = -1;
};

// The ad services are set up on construction, so a test can start with the reset.
struct BannerStage : MonetisationStage {
    explicit BannerStage(OsKind os = OsKind::Android) : MonetisationStage(os) { Ads_Create(game); }
    // Looked up by id on each call, because a reset replaces the helper and a kept pointer would
    // refer to the old one.
    BannerAdsHelper* helper() { return t.rt.get<BannerAdsHelper>(game.g.BannerAdsHelper); }
    // Runs frames until the current slide ends; the number of frames it took.
    int finishSlide() {
        int n = 0;
        // The cap of 1000 frames turns a slide that never ends into a failed check instead of a
        // hang. With no slide running the result is 0.
        while (helper()->bannerAdsAnimation != -1 && n < 1000) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::string startLine(int from, int to) {
        return "Start ad animation. adsStartPosY = " + std::to_string(from) +
               ", adsTargetPosY = " + std::to_string(to);
    }
};

// GUI 720 x 1280: the placeholder banner is 640 x 100.
TEST(Banner, RestsCentredJustBelowTheBottomEdge) {
    BannerStage s;
    BannerAds_ResetPos(s.game);
    // Centred: (720 - 640) / 2 = 40. A y of 1280 puts the banner's top on the screen's bottom
    // edge, so none of it is visible.
    EXPECT_EQ(s.game.g.InitialBannerAdPosX, 40);
    EXPECT_EQ(s.game.g.InitialBannerAdPosY, 1280);
    ASSERT_NE(s.helper(), nullptr);
    EXPECT_EQ(s.helper()->x, 40);
    EXPECT_EQ(s.helper()->bannerAdsPosY_BeforeAnimation, 1280);
    EXPECT_EQ(s.ads()->bannerX(), 40);
    EXPECT_EQ(s.ads()->bannerY(), 1280);
    EntityId first = s.game.g.BannerAdsHelper;
    BannerAds_ResetPos(s.game);
    EXPECT_EQ(s.t.rt.find(first), nullptr) << "a reset replaces the helper";
    EXPECT_EQ(s.t.rt.count<BannerAdsHelper>(), 1);
}

TEST(Banner, SlidesUpIntoViewAndBackDownAtFourPixelsAFrame) {
    BannerStage s;
    BannerAds_ResetPos(s.game);
    BannerAds_Animate(s.game, 0);
    EXPECT_TRUE(s.logged(s.startLine(1280, 1180)));
    s.frames(10);
    // Ten frames at 4 pixels each: 1280 - 40 = 1240. The remaining 60 pixels take the 15 frames
    // checked next, 25 for the full height of 100.
    EXPECT_EQ(s.ads()->bannerY(), 1240);
    EXPECT_EQ(s.finishSlide(), 15);
    EXPECT_EQ(s.helper()->y, 1180);
    EXPECT_EQ(s.ads()->bannerY(), 1180);
    // -1 means that no slide has a target now.
    EXPECT_EQ(s.helper()->bannerAdsTargetPosY, -1);

    BannerAds_Animate(s.game, 1);
    EXPECT_TRUE(s.logged(s.startLine(1180, 1280)));
    EXPECT_EQ(s.finishSlide(), 25);
    EXPECT_EQ(s.ads()->bannerY(), 1280);
    EXPECT_EQ(s.helper()->bannerAdsPosY_BeforeAnimation, 1280);
}

// The second slide starts from where the first one started, not from where the banner is.
TEST(Banner, SlideDownDuringTheSlideUpEndsOneHeightBelowTheRest) {
    BannerStage s;
    BannerAds_ResetPos(s.game);
    BannerAds_Animate(s.game, 0);
    s.frames(10);
    BannerAds_Animate(s.game, 1);
    // The banner is at 1240 by now, but the new slide starts from the stored 1280 and adds the
    // height: 1280 + 100 = 1380.
    EXPECT_TRUE(s.logged(s.startLine(1280, 1380)));
    s.finishSlide();
    EXPECT_EQ(s.ads()->bannerY(), 1380);
}

TEST(Banner, OfNoHeightEndsEverySlideOnItsFirstStepAtItsStart) {
    BannerStage s;
    auto ads = std::make_shared<SizedBannerAds>(300, 0);
    // The service has to be swapped before the reset, which takes the banner's width and height
    // from it.
    s.game.ads = ads;
    BannerAds_ResetPos(s.game);
    // (720 - 300) / 2 = 210.
    EXPECT_EQ(s.game.g.InitialBannerAdPosX, 210);
    BannerAds_Animate(s.game, 0);
    // With a height of 0 the target equals the start, 1280, so the first step already finds the
    // slide finished.
    EXPECT_EQ(s.finishSlide(), 1);
    EXPECT_EQ(s.helper()->y, 1280);
    EXPECT_EQ(ads->y, 1280);
}

// At the top edge the banner rests above the screen; the game's reveal comes down into view
// and its hide goes back up.
TEST(Banner, AtTheTopComesDownIntoViewAndGoesBackUp) {
    BannerStage s;
    // The location is read by the reset, so it has to be set first.
    s.game.g.BannerAdsLocation = 0;
    BannerAds_ResetPos(s.game);
    // One banner height above the top edge. The reveal adds the height here, -100 + 100 = 0, where
    // at the bottom edge it subtracts it.
    EXPECT_EQ(s.game.g.InitialBannerAdPosY, -100);
    BannerAds_Animate(s.game, 0);
    EXPECT_TRUE(s.logged(s.startLine(-100, 0)));
    s.finishSlide();
    EXPECT_EQ(s.ads()->bannerY(), 0);
    BannerAds_Animate(s.game, 1);
    s.finishSlide();
    EXPECT_EQ(s.ads()->bannerY(), -100);
}

TEST(Banner, UnknownLocationIsReportedAndKeepsThePreviousRestingHeight) {
    BannerStage s;
    BannerAds_ResetPos(s.game);
    // The first reset has stored 1280 as the resting height; this one finds no rule for location 2
    // and must leave that value alone.
    s.game.g.BannerAdsLocation = 2;
    BannerAds_ResetPos(s.game);
    EXPECT_EQ(s.history(Journal::kMessageBoxes),
              (std::vector<std::string>{"Ads_Load. Nieznana lokacja reklamy: 2"}));
    EXPECT_EQ(s.game.g.InitialBannerAdPosY, 1280);
    ASSERT_NE(s.helper(), nullptr);
    EXPECT_EQ(s.helper()->y, 1280);
}

// Windows Phone's built-in ad 0 is enabled below the bottom edge at start-up and serves as the
// banner; there are no interstitials.
TEST(Banner, OnWindowsPhoneIsTheBuiltInAd) {
    BannerStage s(OsKind::WinPhone);
    BannerAds_ResetPos(s.game);
    BannerAds_Animate(s.game, 0);
    s.finishSlide();
    InterstitialAd_Load(s.game);
    InterstitialAd_Show(s.game);
    const auto& calls = s.history(Journal::kAds);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "ad0.enable 0 1280");
    // The same path as the placeholder banner: x stays at 40 and y ends at 1280 - 100 = 1180.
    EXPECT_EQ(calls.back(), "ad0.move 40 1180");
    // An interstitial request would appear without the "ad0." prefix, so this shows that the two
    // calls above did nothing.
    for (const std::string& call : calls) {
        EXPECT_EQ(call.rfind("ad0.", 0), 0u) << call;
    }
    EXPECT_EQ(s.game.g.bannerAdsLoaded, 1);
}

TEST(Banner, WithoutAdsNothingHappens) {
    for (OsKind os : {OsKind::Desktop, OsKind::Tizen}) {
        BannerStage s(os);
        BannerAds_ResetPos(s.game);
        BannerAds_Animate(s.game, 0);
        InterstitialAd_Load(s.game);
        InterstitialAd_Show(s.game);
        // Runs on for a while so that a delayed effect would show up too.
        s.frames(70);
        EXPECT_EQ(s.game.ads, nullptr);
        EXPECT_EQ(s.game.g.bannerAdsLoaded, 0);
        // Still the unset value: the reset left the position alone.
        EXPECT_EQ(s.game.g.InitialBannerAdPosX, -1);
        EXPECT_EQ(s.t.rt.liveEntities().size(), 0u) << OsKindName(os);
        EXPECT_TRUE(s.history(Journal::kAds).empty());
    }
}

}  // namespace
}  // namespace tessera::testing
