#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/Globals.hpp"

namespace tessera {

// Every setting of the game, each once: its name (as the state dump shows it), its field in the
// globals and its default. Start-up gives every setting its default, then works out the few that
// depend on the platform or the art (marked "computed": their default is what they hold until
// then); the state dump writes them all, in this order, in two groups.
//
// `G` is Globals or const Globals. The visitor has:
//   void beginGroup(const char* name);  // the settings up to endGroup() belong to this group
//   void endGroup();
//   template <class T>
//   void setting(const char* name, T& field, const std::type_identity_t<T>& def);
template <class G, class Visitor>
void VisitSettings(G& g, Visitor& v) {
    using Colors = std::vector<Color>;
    using Names = std::vector<std::string>;
    v.beginGroup("settings");
    v.setting("DisplayWidth", g.DisplayWidth, 0);    // computed
    v.setting("DisplayHeight", g.DisplayHeight, 0);  // computed
    v.setting("RandomSeed", g.RandomSeed, 1);
    v.setting("TimeToStartTexturesPreloading", g.TimeToStartTexturesPreloading, 1.0);
    v.setting("TileWidth", g.TileWidth, 0.0);    // computed
    v.setting("TileHeight", g.TileHeight, 0.0);  // computed
    v.setting("BoardTopMargin", g.BoardTopMargin, 87.0);
    v.setting("BoardBottomMargin", g.BoardBottomMargin, 100.0);  // computed
    v.setting("BoardLeftRightMarginInTiles", g.BoardLeftRightMarginInTiles, 1);
    v.setting("SolutionTopMargin_inTiles", g.SolutionTopMargin_inTiles, 0);
    v.setting("StripeDistanceFromBlocksArea", g.StripeDistanceFromBlocksArea, 50.0);
    v.setting("GameRoomColors", g.GameRoomColors,
              Colors{Color{234, 251, 252}, Color{235, 68, 68}, Color{246, 160, 25},
                     Color{59, 202, 194}, Color{234, 233, 139}, Color{26, 138, 168}});
    v.setting("NominalSquareDepth", g.NominalSquareDepth, 5.0);
    v.setting("SelectedBlock_yTranslation", g.SelectedBlock_yTranslation, 0.0);  // computed
    v.setting("LogBlockPlacement", g.LogBlockPlacement, 0);
    v.setting("OneClickLevelSolve", g.OneClickLevelSolve, 0);
    v.setting("ShowBackButton", g.ShowBackButton, 1);
    v.setting("BackButton_PosX", g.BackButton_PosX, 22.0);
    v.setting("BackButton_PosY", g.BackButton_PosY, 25.0);
    v.setting("UnlockAllLevels", g.UnlockAllLevels, 0);
    v.setting("InitiallyUnlockedLevelsNumber", g.InitiallyUnlockedLevelsNumber, 3);
    v.setting("MaxNotResolvedLevelsNumberToUnlockNewWorld",
              g.MaxNotResolvedLevelsNumberToUnlockNewWorld, 3);
    v.setting("NonGameRoomBackgroundColor", g.NonGameRoomBackgroundColor, Color{234, 251, 252});
    v.setting("WorldsNames", g.WorldsNames,
              Names{"WHITE", "RED", "ORANGE", "GREEN", "YELLOW", "BLUE"});
    v.setting("World_Level_panelClickReactionDelay", g.World_Level_panelClickReactionDelay, 0.01);
    v.setting("LevelSelectionRoomRowsMargin", g.LevelSelectionRoomRowsMargin, 14.0);
    v.endGroup();

    v.beginGroup("monetisationSettings");
    v.setting("AdsEnabled", g.AdsEnabled, 0);  // computed
    v.setting("BannerAdsLocation", g.BannerAdsLocation, 1);
    v.setting("BannerAdsMovementAnimationSpeed", g.BannerAdsMovementAnimationSpeed, 4.0);
    v.setting("BannerAdsShowDelay", g.BannerAdsShowDelay, 0.5);
    // Placeholder ad-unit ids of the ad network's form (publisher number / unit number).
    v.setting("AdMobBannerAdId_Android", g.AdMobBannerAdId_Android,
              "ca-app-pub-0000000000000000/1000000001");
    v.setting("AdMobInterstitialAdId_Android", g.AdMobInterstitialAdId_Android,
              "ca-app-pub-0000000000000000/1000000002");
    v.setting("AdMobBannerAdID_iOS", g.AdMobBannerAdID_iOS, "");
    v.setting("AdMobInterstitialAdId_iOS", g.AdMobInterstitialAdId_iOS, "");
    v.setting("AdMobInterstitialAd_FirstAppearAfterLevel",
              g.AdMobInterstitialAd_FirstAppearAfterLevel, 4);
    v.setting("AdMobInterstitialAd_ShowFrequency", g.AdMobInterstitialAd_ShowFrequency, 3);
    v.setting("AdsSimulateLoadFailures", g.AdsSimulateLoadFailures, 0);
    v.setting("RateAppPanelEnabled", g.RateAppPanelEnabled, 1);  // computed
    v.setting("RateAppPanel_FirstAppearAfterLevel", g.RateAppPanel_FirstAppearAfterLevel, 7);
    v.setting("RateAppPanel_ShowFrequency", g.RateAppPanel_ShowFrequency, 6);
    v.setting("RateAppPanel_DimnessAlpha", g.RateAppPanel_DimnessAlpha, 0.75);
    v.setting("RateAppPanel_DimnessColor", g.RateAppPanel_DimnessColor, Color{255, 255, 255});
    v.setting("RateAppPanel_AlphaAnimationSpeed", g.RateAppPanel_AlphaAnimationSpeed, 0.9);
    v.setting("RateAppPanel_RateNow_xPos", g.RateAppPanel_RateNow_xPos, 0.0);  // computed
    v.setting("RateAppPanel_RateNow_yPos", g.RateAppPanel_RateNow_yPos, 304.0);
    v.setting("RateAppPanel_MaybeLater_xPos", g.RateAppPanel_MaybeLater_xPos, 0.0);  // computed
    v.setting("RateAppPanel_MaybeLater_yPos", g.RateAppPanel_MaybeLater_yPos, 0.0);
    v.setting("LevelCompletedPanel_TimeToShowAfterRateAppPanel",
              g.LevelCompletedPanel_TimeToShowAfterRateAppPanel, 0.5);
    v.setting("AndroidPackageId", g.AndroidPackageId, "org.tessera.game");
    v.setting("RateAppStoreLink_Android", g.RateAppStoreLink_Android, "");  // computed
    v.setting("RateAppStoreLink_Web", g.RateAppStoreLink_Web, "");          // computed
    v.setting("AnalyticsEnabled", g.AnalyticsEnabled, 0);                   // computed
    v.setting("GoogleAnalytics_AppId_Android", g.GoogleAnalytics_AppId_Android, "UA-00000000-1");
    v.setting("GoogleAnalytics_AppId_iOS", g.GoogleAnalytics_AppId_iOS, "");
    v.endGroup();
}

// Gives every setting its default.
void ResetSettings(Globals& g);
// Writes every setting for the state dump.
void DescribeSettings(const Globals& g, FieldWriter& w);

}  // namespace tessera
