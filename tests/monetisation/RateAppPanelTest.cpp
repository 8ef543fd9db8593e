/*
 * Plays the rate-app panel through simulated pointer frames and checks what comes of it: the saved
 * rating, the link opened, the sounds and the fades. PanelStage shows the panel as it is built and
 * works out its centre and top edge, from which the tests derive their touch points. An accepted
 * tap starts closing the panel, so cases in a loop get a fresh stage. Tests that look at the panel
 * or its buttons after a closing tap run fadeIn first, to keep them on the screen long enough.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "monetisation/RateApp.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "save/UserPreferences.hpp"
#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

constexpr const char* kMarketLink = "market://details?id=org.tessera.game";
constexpr const char* kWebLink = "https://play.google.com/store/apps/details?id=org.tessera.game";

// The panel sprite is 400 x 380, centred on the view (480 wide); maybe later (56 x 56) sits on
// its top-right corner, half over it.
struct PanelStage : MonetisationStage {
    explicit PanelStage(OsKind os = OsKind::Android) : MonetisationStage(os) {
        SetRateAppPanelVisibility(game, 1);
        cy = t.rt.view(0).height() / 2;
        // 190 is half the sprite's height of 380, so this is the panel's upper edge.
        top = cy - 190;
    }
    RateAppPanel* panel() { return t.rt.get<RateAppPanel>(game.g.rateAppPanel); }
    ButtonRateNow* rateNow() { return t.rt.first<ButtonRateNow>(); }
    ButtonMaybeLater* maybeLater() { return t.rt.first<ButtonMaybeLater>(); }
    // The button spans x 412 to 468 and 28 pixels either side of top, while the panel ends at x
    // 440: this point lies on the button alone.
    void tapMaybeLater() { tap(450, top - 20); }
    // Lets the panel fade in fully, so that it takes a while to fade out again.
    void fadeIn() { frames(70); }
    bool rated() const { return game.g.userPreferences->game_rated == 1; }
    double cy = 0;
    double top = 0;
};

TEST(RateAppPanel, ButtonsSitOnThePanelAndFadeInWithIt) {
    PanelStage s;
    EXPECT_EQ(s.panel()->x, 240);
    EXPECT_EQ(s.rateNow()->x, 240);
    // 304 below the top edge is 114 below the centre (304 - 190), a point the press test below
    // uses too.
    EXPECT_EQ(s.rateNow()->y, s.top + 304);
    EXPECT_EQ(s.maybeLater()->x, 440);
    EXPECT_EQ(s.maybeLater()->y, s.top);
    // Lower depths are drawn in front, so the panel must lie between -100000 and -1 (5 - 3 - 3).
    EXPECT_LT(s.panel()->depth, 5 - 3 - 3) << "above held blocks";
    EXPECT_GT(s.panel()->depth, -100000) << "below the fades";
    s.frames(30);
    // 0.45 after 30 frames is 0.015 a frame; full opacity then takes 67 frames, which the 70 of
    // fadeIn cover.
    EXPECT_NEAR(s.panel()->alpha, 0.45, 1e-9);
    EXPECT_EQ(s.rateNow()->alpha, s.panel()->alpha);
    EXPECT_EQ(s.maybeLater()->alpha, s.panel()->alpha);
}

// The dimming layer follows the panel's alpha up to 0.75; the panel sprite goes on to 1.
TEST(RateAppPanel, DimmingNeverExceedsThreeQuarters) {
    PanelStage s;
    double maxDim = 0;
    double maxSprite = 0;
    // 90 frames outlast the fade-in: at 0.015 a frame the dimming reaches 0.75 at about frame 50
    // and the sprite 1 at about frame 67.
    for (int i = 0; i < 90; ++i) {
        s.frames(1);
        for (const DrawCommand& c : s.t.rt.drawList().commands) {
            if (c.kind == DrawCommand::Kind::Rect) {
                maxDim = std::max(maxDim, c.alpha);
                EXPECT_EQ(c.color, kWhite);
            } else if (c.kind == DrawCommand::Kind::Sprite && c.sprite == s.game.art.rateAppPanel) {
                maxSprite = std::max(maxSprite, c.alpha);
            }
        }
    }
    EXPECT_EQ(maxDim, 0.75);
    // The sprite's last step may pass 1 (67 x 0.015 = 1.005), so this only asks for at least 1,
    // while the dimming has to stop exactly at its limit.
    EXPECT_GE(maxSprite, 1.0);
    EXPECT_EQ(s.panel()->playAppearAnimation, 0);
}

// Anywhere on the panel acts as the rate-now button, from the panel's first frame on.
TEST(RateAppPanel, PressAnywhereOnThePanelShowsRateNowPressed) {
    // x is absolute and y counts from the panel's centre. The panel spans x 40 to 440, so the
    // first two points lie near its sides; the last is the button's own centre.
    const double points[][2] = {{60, 0}, {420, 0}, {240, 150}, {240, 114}};
    for (const auto& p : points) {
        PanelStage s;
        s.press(p[0], s.cy + p[1]);
        EXPECT_EQ(s.rateNow()->currentFrame(), 1) << p[0] << "," << p[1];
        s.release(p[0], s.cy + p[1]);
        EXPECT_TRUE(s.rated());
    }
}

TEST(RateAppPanel, RatingSavesOpensTheStoreAndFadesOut) {
    PanelStage s;
    s.fadeIn();
    s.tap(240, s.cy);
    // The whole history is compared, so a link opened twice would fail as well.
    EXPECT_EQ(s.history(Journal::kUrls), (std::vector<std::string>{kMarketLink}));
    EXPECT_EQ(s.panel()->steeringEnabled, 0);
    EXPECT_EQ(s.panel()->playDisappearAnimation, 1);
    EXPECT_EQ(s.history(Journal::kSounds).size(), 1u);
    // A second stage on the same folder loads the preferences while the first panel is still
    // fading, so the rating must have been written at the tap and not when the panel goes.
    MonetisationStage reloaded(OsKind::Android, s.ownSaves.path());
    EXPECT_EQ(reloaded.game.g.userPreferences->game_rated, 1);
    s.frames(70);
    EXPECT_EQ(s.panel(), nullptr);
    EXPECT_EQ(s.rateNow(), nullptr);
    EXPECT_EQ(s.maybeLater(), nullptr);
}

TEST(RateAppPanel, StoreLinkFollowsThePlatform) {
    const std::pair<OsKind, const char*> cases[] = {{OsKind::Android, kMarketLink},
                                                    {OsKind::Desktop, kWebLink}};
    for (const auto& [os, link] : cases) {
        PanelStage s(os);
        s.tap(240, s.cy);
        EXPECT_EQ(s.history(Journal::kUrls), (std::vector<std::string>{link}));
    }
}

struct PointerPath {
    const char* name;
    double downX, downY, upX, upY;  // y relative to the panel's centre
};

// None of these rates: the pointer leaves the panel before it comes up, or went down off it.
TEST(RateAppPanel, ReleaseWithoutAPressOnItDoesNothing) {
    // The panel reaches 190 down from its centre and right to x 440, so y 300 and x 470 are both
    // off it.
    const PointerPath paths[] = {{"moved off the panel", 240, 0, 240, 300},
                                 {"moved off sideways", 240, 100, 470, 100},
                                 {"went down off the panel", 240, 300, 240, 0}};
    for (const PointerPath& p : paths) {
        PanelStage s;
        s.press(p.downX, s.cy + p.downY);
        // A second press with no release between them is the same pointer, still down, moved to a
        // new place.
        s.press(p.upX, s.cy + p.upY);
        s.release(p.upX, s.cy + p.upY);
        EXPECT_EQ(s.rateNow()->currentFrame(), 0) << p.name;
        EXPECT_TRUE(s.history(Journal::kUrls).empty()) << p.name;
        EXPECT_FALSE(s.rated()) << p.name;
        EXPECT_EQ(s.panel()->steeringEnabled, 1) << p.name;
    }
}

TEST(RateAppPanel, MaybeLaterClosesWithoutRating) {
    PanelStage s;
    s.fadeIn();
    s.tapMaybeLater();
    EXPECT_FALSE(s.rated());
    EXPECT_TRUE(s.history(Journal::kUrls).empty());
    EXPECT_EQ(s.panel()->playDisappearAnimation, 1);
}

// Where maybe later lies over the panel, its release comes first and wins.
TEST(RateAppPanel, MaybeLaterWinsWhereItOverlapsThePanel) {
    PanelStage s;
    s.fadeIn();
    // 10 pixels inside the panel's right and top edges, and also within the button's 28 pixel
    // reach around (440, top).
    s.tap(430, s.top + 10);
    EXPECT_FALSE(s.rated());
    EXPECT_TRUE(s.history(Journal::kUrls).empty());
    EXPECT_EQ(s.panel()->steeringEnabled, 0);
}

TEST(RateAppPanel, PressesDuringTheFadeOutDoNothing) {
    PanelStage s;
    s.fadeIn();
    s.tapMaybeLater();
    // The faded-in panel takes many frames to vanish, so both buttons still exist here; without
    // fadeIn, currentFrame below could be called on null.
    s.press(240, s.cy);
    EXPECT_EQ(s.rateNow()->currentFrame(), 0);
    s.release(240, s.cy);
    s.press(450, s.top - 20);
    EXPECT_EQ(s.maybeLater()->currentFrame(), 0);
    s.release(450, s.top - 20);
    EXPECT_FALSE(s.rated());
    EXPECT_TRUE(s.history(Journal::kUrls).empty());
    EXPECT_EQ(s.history(Journal::kSounds).size(), 1u) << "only the first maybe-later click";
}

}  // namespace
}  // namespace tessera::testing
