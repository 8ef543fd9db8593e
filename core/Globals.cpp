#include "core/Globals.hpp"

#include "core/SavedRecords.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

void DescribeSettings(const Globals& g, FieldWriter& w) {
    w.beginObject("settings");
    w.field("DisplayWidth", g.DisplayWidth);
    w.field("DisplayHeight", g.DisplayHeight);
    w.field("RandomSeed", g.RandomSeed);
    w.field("TimeToStartTexturesPreloading", g.TimeToStartTexturesPreloading);
    w.field("TileWidth", g.TileWidth);
    w.field("TileHeight", g.TileHeight);
    w.field("BoardTopMargin", g.BoardTopMargin);
    w.field("BoardBottomMargin", g.BoardBottomMargin);
    w.field("BoardLeftRightMarginInTiles", g.BoardLeftRightMarginInTiles);
    w.field("SolutionTopMargin_inTiles", g.SolutionTopMargin_inTiles);
    w.field("StripeDistanceFromBlocksArea", g.StripeDistanceFromBlocksArea);
    w.beginArray("GameRoomColors");
    for (const Color& c : g.GameRoomColors) {
        w.field("", c);
    }
    w.endArray();
    w.field("NominalSquareDepth", g.NominalSquareDepth);
    w.field("SelectedBlock_yTranslation", g.SelectedBlock_yTranslation);
    w.field("LogBlockPlacement", g.LogBlockPlacement);
    w.field("OneClickLevelSolve", g.OneClickLevelSolve);
    w.field("ShowBackButton", g.ShowBackButton);
    w.field("BackButton_PosX", g.BackButton_PosX);
    w.field("BackButton_PosY", g.BackButton_PosY);
    w.field("UnlockAllLevels", g.UnlockAllLevels);
    w.field("InitiallyUnlockedLevelsNumber", g.InitiallyUnlockedLevelsNumber);
    w.field("MaxNotResolvedLevelsNumberToUnlockNewWorld",
            g.MaxNotResolvedLevelsNumberToUnlockNewWorld);
    w.field("NonGameRoomBackgroundColor", g.NonGameRoomBackgroundColor);
    w.beginArray("WorldsNames");
    for (const std::string& n : g.WorldsNames) {
        w.field("", n);
    }
    w.endArray();
    w.field("World_Level_panelClickReactionDelay", g.World_Level_panelClickReactionDelay);
    w.field("LevelSelectionRoomRowsMargin", g.LevelSelectionRoomRowsMargin);
    w.endObject();
}

void DescribeMonetisationSettings(const Globals& g, FieldWriter& w) {
    w.beginObject("monetisationSettings");
    w.field("AdsEnabled", g.AdsEnabled);
    w.field("BannerAdsLocation", g.BannerAdsLocation);
    w.field("BannerAdsMovementAnimationSpeed", g.BannerAdsMovementAnimationSpeed);
    w.field("BannerAdsShowDelay", g.BannerAdsShowDelay);
    w.field("AdMobBannerAdId_Android", g.AdMobBannerAdId_Android);
    w.field("AdMobInterstitialAdId_Android", g.AdMobInterstitialAdId_Android);
    w.field("AdMobBannerAdID_iOS", g.AdMobBannerAdID_iOS);
    w.field("AdMobInterstitialAdId_iOS", g.AdMobInterstitialAdId_iOS);
    w.field("AdMobInterstitialAd_FirstAppearAfterLevel",
            g.AdMobInterstitialAd_FirstAppearAfterLevel);
    w.field("AdMobInterstitialAd_ShowFrequency", g.AdMobInterstitialAd_ShowFrequency);
    w.field("AdsSimulateLoadFailures", g.AdsSimulateLoadFailures);
    w.field("RateAppPanelEnabled", g.RateAppPanelEnabled);
    w.field("RateAppPanel_FirstAppearAfterLevel", g.RateAppPanel_FirstAppearAfterLevel);
    w.field("RateAppPanel_ShowFrequency", g.RateAppPanel_ShowFrequency);
    w.field("RateAppPanel_DimnessAlpha", g.RateAppPanel_DimnessAlpha);
    w.field("RateAppPanel_DimnessColor", g.RateAppPanel_DimnessColor);
    w.field("RateAppPanel_AlphaAnimationSpeed", g.RateAppPanel_AlphaAnimationSpeed);
    w.field("RateAppPanel_RateNow_xPos", g.RateAppPanel_RateNow_xPos);
    w.field("RateAppPanel_RateNow_yPos", g.RateAppPanel_RateNow_yPos);
    w.field("RateAppPanel_MaybeLater_xPos", g.RateAppPanel_MaybeLater_xPos);
    w.field("RateAppPanel_MaybeLater_yPos", g.RateAppPanel_MaybeLater_yPos);
    w.field("LevelCompletedPanel_TimeToShowAfterRateAppPanel",
            g.LevelCompletedPanel_TimeToShowAfterRateAppPanel);
    w.field("AndroidPackageId", g.AndroidPackageId);
    w.field("RateAppStoreLink_Android", g.RateAppStoreLink_Android);
    w.field("RateAppStoreLink_Web", g.RateAppStoreLink_Web);
    w.field("AnalyticsEnabled", g.AnalyticsEnabled);
    w.field("GoogleAnalytics_AppId_Android", g.GoogleAnalytics_AppId_Android);
    w.field("GoogleAnalytics_AppId_iOS", g.GoogleAnalytics_AppId_iOS);
    w.endObject();
}

void DescribeProgress(const Globals& g, FieldWriter& w) {
    if (g.gameProgress == nullptr) {
        w.field("gameProgress", -1);
        return;
    }
    w.beginArray("gameProgress");
    for (const auto& world : g.gameProgress->worldsProgress) {
        w.beginObject("");
        w.field("worldId", world->worldId);
        w.field("state", world->state);
        std::vector<int> levels;
        for (const auto& level : world->levelsProgress) {
            levels.push_back(level->state);
        }
        w.field("levels", levels);
        w.endObject();
    }
    w.endArray();
}

void DescribeSharedState(const Globals& g, FieldWriter& w) {
    w.beginObject("state");
    if (g.userPreferences != nullptr) {
        w.beginObject("userPreferences");
        w.field("sound", g.userPreferences->sound);
        w.field("world_selection_page_current_pivot_site_id",
                g.userPreferences->world_selection_page_current_pivot_site_id.value());
        w.field("game_rated", g.userPreferences->game_rated);
        w.endObject();
    } else {
        w.field("userPreferences", -1);
    }
    DescribeProgress(g, w);
    w.field("blockShapes", static_cast<int>(g.blockShapes.size()));
    w.field("worldSelectionPageShapes", static_cast<int>(g.worldSelectionPageShapes.size()));
    w.field("FullScreenHomeAds", static_cast<int>(g.FullScreenHomeAds.size()));
    w.field("currentWorldId", g.currentWorldId);
    w.field("currentLevelId", g.currentLevelId);
    w.field("currentLevelColor", g.currentLevelColor);
    w.field("titleAnimationPlayed", g.titleAnimationPlayed);
    w.field("levelSelectionRoomWentFromGameRoom", g.levelSelectionRoomWentFromGameRoom);
    w.field("bannerAdsLoaded", g.bannerAdsLoaded);
    w.field("BannerAdsHelper", g.BannerAdsHelper);
    w.field("InitialBannerAdPosX", g.InitialBannerAdPosX);
    w.field("InitialBannerAdPosY", g.InitialBannerAdPosY);
    w.field("steeringEnabled", g.steeringEnabled);
    w.field("selectedBlock", g.selectedBlock);
    w.field("solutionTiles", g.solutionTiles);
    w.field("blocksOnBoard", g.blocksOnBoard);
    w.field("solutionLeftMarginInTiles", g.solutionLeftMarginInTiles);
    w.field("worldsSeenOpenRecorded", g.worldsSeenOpenRecorded);
    w.field("worldsSeenOpen", g.worldsSeenOpen);
    if (g.boardInfo) {
        w.beginArray("boardInfo");  // rows, top to bottom
        for (int r = 0; r < g.boardInfo->rows(); ++r) {
            std::vector<int> row;
            for (int c = 0; c < g.boardInfo->columns(); ++c) {
                row.push_back(g.boardInfo->at(c, r));
            }
            w.field("", row);
        }
        w.endArray();
    } else {
        w.field("boardInfo", -1);
    }
    w.field("rateAppPanel", g.rateAppPanel);
    w.field("Board_WidthInTiles", g.Board_WidthInTiles);
    w.field("Board_HeightInTiles", g.Board_HeightInTiles);
    w.field("BoardTopLeftCorner_X", g.BoardTopLeftCorner_X);
    w.field("BoardTopLeftCorner_Y", g.BoardTopLeftCorner_Y);
    w.field("BoardBottomDownCorner_X", g.BoardBottomDownCorner_X);
    w.field("BoardBottomDownCorner_Y", g.BoardBottomDownCorner_Y);
    w.endObject();
}

}  // namespace

void Globals::describe(FieldWriter& w) const {
    DescribeSettings(*this, w);
    DescribeMonetisationSettings(*this, w);
    DescribeSharedState(*this, w);
}

}  // namespace tessera
