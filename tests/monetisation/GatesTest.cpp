/*
 * Checks the two gates that decide, from the number of solved levels, whether the rate-app panel
 * or an interstitial is due after a solve. Each gate answers 0 or 1 from the solved count and the
 * platform, and the rate-app gate also from the saved rating. The tests set the count directly and
 * ask the gates, so no level is played and no ad is shown.
 */
#include <gtest/gtest.h>

#include "monetisation/Ads.hpp"
#include "monetisation/RateApp.hpp"
#include "save/UserPreferences.hpp"
#include "tests/monetisation/MonetisationStage.hpp"

namespace tessera::testing {
namespace {

struct GateCase {
    int solved;
    int rateApp;
    int interstitial;
};

// Counts before the level just solved is counted, with the default settings.
TEST(MonetisationGates, DueAtTheirCountsOnAndroid) {
    MonetisationStage s(OsKind::Android);
    // Interstitials are due at 4 and at each third count after it, the panel at 7 and at each
    // sixth. Every panel count is thus also an interstitial count, as at 7, 13, 19 and 25, and the
    // order of asking decides which one is seen.
    const GateCase cases[] = {{0, 0, 0},  {3, 0, 0},  {4, 0, 1},  {5, 0, 0},  {6, 0, 0},
                              {7, 1, 1},  {8, 0, 0},  {10, 0, 1}, {12, 0, 0}, {13, 1, 1},
                              {16, 0, 1}, {19, 1, 1}, {20, 0, 0}, {25, 1, 1}};
    for (const GateCase& c : cases) {
        s.setSolvedLevels(c.solved);
        EXPECT_EQ(PermissionToShowRateAppPanel(s.game), c.rateApp) << c.solved << " solved";
        EXPECT_EQ(PermissionToShowInterstitialAd(s.game), c.interstitial) << c.solved << " solved";
    }
}

// The completion sequence asks the rate-app gate first, so on Android an unrated game sees
// interstitials only where the panel is not due; once rated, at every interstitial count.
TEST(MonetisationGates, RateAppPanelTakesPrecedenceUntilRated) {
    MonetisationStage s(OsKind::Android);
    auto interstitialCounts = [&s] {
        std::vector<int> counts;
        for (int n = 0; n <= 24; ++n) {
            s.setSolvedLevels(n);
            if (PermissionToShowRateAppPanel(s.game) == 0 &&
                PermissionToShowInterstitialAd(s.game) == 1) {
                counts.push_back(n);
            }
        }
        return counts;
    };
    // Of the interstitial counts 4, 7, 10, 13, 16, 19 and 22, the panel takes 7, 13 and 19.
    EXPECT_EQ(interstitialCounts(), (std::vector<int>{4, 10, 16, 22}));
    // A rating shuts the panel's gate, so those three counts fall to the interstitials.
    s.game.g.userPreferences->game_rated = 1;
    EXPECT_EQ(interstitialCounts(), (std::vector<int>{4, 7, 10, 13, 16, 19, 22}));
}

struct PlatformCase {
    OsKind os;
    int rateAppAt7;
    int interstitialAt4;
};

TEST(MonetisationGates, FollowThePlatform) {
    // Both counts are due on Android, so a 0 elsewhere comes from the platform and not from the
    // count.
    const PlatformCase cases[] = {{OsKind::Android, 1, 1},
                                  {OsKind::Ios, 0, 1},
                                  {OsKind::WinPhone, 0, 1},
                                  {OsKind::Tizen, 0, 0},
                                  {OsKind::Desktop, 1, 0}};
    for (const PlatformCase& c : cases) {
        MonetisationStage s(c.os);
        s.setSolvedLevels(7);
        EXPECT_EQ(PermissionToShowRateAppPanel(s.game), c.rateAppAt7) << OsKindName(c.os);
        s.setSolvedLevels(4);
        EXPECT_EQ(PermissionToShowInterstitialAd(s.game), c.interstitialAt4) << OsKindName(c.os);
    }
}

TEST(MonetisationGates, RatingKeepsThePanelAwayAfterARestart) {
    // Declared outside the inner block so that the save folder outlives the first stage and the
    // second one can load from it.
    TempDir saves;
    {
        MonetisationStage s(OsKind::Android, saves.path());
        s.setSolvedLevels(7);
        ASSERT_EQ(PermissionToShowRateAppPanel(s.game), 1);
        // Has to save the rating as well as set it, since the stage is gone before the restart.
        OnRateNowButtonClicked(s.game);
        EXPECT_EQ(PermissionToShowRateAppPanel(s.game), 0);
    }
    MonetisationStage restarted(OsKind::Android, saves.path());
    EXPECT_EQ(restarted.game.g.userPreferences->game_rated, 1);
    // The panel's first three due counts, so only the loaded rating can hold it back.
    for (int n : {7, 13, 19}) {
        restarted.setSolvedLevels(n);
        EXPECT_EQ(PermissionToShowRateAppPanel(restarted.game), 0) << n;
    }
}

}  // namespace
}  // namespace tessera::testing
