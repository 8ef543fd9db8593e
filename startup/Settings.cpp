#include "startup/Settings.hpp"

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "save/Progress.hpp"
#include "save/SaveFiles.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

namespace {

bool IsOneOf(OsKind os, std::initializer_list<OsKind> kinds) {
    for (OsKind k : kinds) {
        if (os == k) {
            return true;
        }
    }
    return false;
}

void SetDisplayValues(Game& game) {
    Globals& g = game.g;
    const SystemInfo& system = game.rt.system();
    if (system.os == OsKind::Desktop) {
        g.DisplayWidth = 480;
        g.DisplayHeight = 854;
    } else {
        g.DisplayWidth = system.display.width;
        g.DisplayHeight = system.display.height;
    }
}

void SetBoardSettings(Game& game) {
    Globals& g = game.g;
    const SpriteInfo* tile = game.rt.assets().sprite(game.art.solutionTile);
    g.TileWidth = tile != nullptr ? tile->width : 40;
    g.TileHeight = tile != nullptr ? tile->height : 40;
    g.BoardTopMargin = 87;
    g.BoardBottomMargin = 100;  // set again below, once AdsEnabled is known
    g.BoardLeftRightMarginInTiles = 1;
    g.SolutionTopMargin_inTiles = 0;
    g.StripeDistanceFromBlocksArea = 50;
    g.GameRoomColors = {Color{234, 251, 252}, Color{235, 68, 68},   Color{246, 160, 25},
                        Color{59, 202, 194},  Color{234, 233, 139}, Color{26, 138, 168}};
    g.NominalSquareDepth = 5;
    g.SelectedBlock_yTranslation = -1.5 * g.TileHeight;
    g.LogBlockPlacement = 0;
    g.OneClickLevelSolve = 0;
    g.ShowBackButton = 1;
    g.BackButton_PosX = 22;
    g.BackButton_PosY = 25;
}

void SetProgressAndMenuSettings(Game& game) {
    Globals& g = game.g;
    g.UnlockAllLevels = 0;
    g.InitiallyUnlockedLevelsNumber = 3;
    g.MaxNotResolvedLevelsNumberToUnlockNewWorld = 3;
    g.NonGameRoomBackgroundColor = Color{234, 251, 252};
    g.WorldsNames = {"WHITE", "RED", "ORANGE", "GREEN", "YELLOW", "BLUE"};
    g.World_Level_panelClickReactionDelay = 0.01;
    g.LevelSelectionRoomRowsMargin = 14;
}

void SetMonetisationSettings(Game& game) {
    Globals& g = game.g;
    OsKind os = game.rt.system().os;
    g.AdsEnabled = IsOneOf(os, {OsKind::Android, OsKind::WinPhone, OsKind::Ios}) ? 1 : 0;
    g.BoardBottomMargin = g.AdsEnabled == 1 ? 85 : 100;
    g.BannerAdsLocation = 1;
    g.BannerAdsMovementAnimationSpeed = 4;
    g.BannerAdsShowDelay = 0.5;
    // Placeholder ad-unit ids of the ad network's form (publisher number / unit number).
    g.AdMobBannerAdId_Android = "ca-app-pub-0000000000000000/1000000001";
    g.AdMobInterstitialAdId_Android = "ca-app-pub-0000000000000000/1000000002";
    g.AdMobBannerAdID_iOS = "";
    g.AdMobInterstitialAdId_iOS = "";
    g.InitialBannerAdPosX = -1;
    g.InitialBannerAdPosY = -1;
    g.AdMobInterstitialAd_FirstAppearAfterLevel = 4;
    g.AdMobInterstitialAd_ShowFrequency = 3;
    g.AdsSimulateLoadFailures = 0;
    g.RateAppPanelEnabled = IsOneOf(os, {OsKind::Ios, OsKind::WinPhone, OsKind::Tizen}) ? 0 : 1;
    g.RateAppPanel_FirstAppearAfterLevel = 7;
    g.RateAppPanel_ShowFrequency = 6;
    g.RateAppPanel_DimnessAlpha = 0.75;
    g.RateAppPanel_DimnessColor = Color{255, 255, 255};
    g.RateAppPanel_AlphaAnimationSpeed = 0.9;
    const SpriteInfo* panel = game.rt.assets().sprite(game.art.rateAppPanel);
    double panelWidth = panel != nullptr ? panel->width : 0;
    g.RateAppPanel_RateNow_xPos = panelWidth / 2;
    g.RateAppPanel_RateNow_yPos = 304;
    g.RateAppPanel_MaybeLater_xPos = panelWidth;
    g.RateAppPanel_MaybeLater_yPos = 0;
    g.LevelCompletedPanel_TimeToShowAfterRateAppPanel = 0.5;
    g.AndroidPackageId = "org.tessera.game";
    g.RateAppStoreLink_Android = "market://details?id=" + g.AndroidPackageId;
    g.RateAppStoreLink_Web = "https://play.google.com/store/apps/details?id=" + g.AndroidPackageId;
    g.AnalyticsEnabled = os == OsKind::Android ? 1 : 0;
    g.GoogleAnalytics_AppId_Android = "UA-00000000-1";
    g.GoogleAnalytics_AppId_iOS = "";
}

void ResetSharedState(Globals& g) {
    g.currentWorldId = -1;
    g.currentLevelId = -1;
    g.currentLevelColor.reset();
    g.titleAnimationPlayed = 0;
    g.bannerAdsLoaded = 0;
    g.BannerAdsHelper = kNoEntity;
    g.levelSelectionRoomWentFromGameRoom = 0;
    g.steeringEnabled = 0;
    g.solutionLeftMarginInTiles = -1;
    g.solutionTiles.clear();
    g.blocksOnBoard.clear();
    g.selectedBlock = kNoEntity;
    g.rateAppPanel = kNoEntity;
    g.boardInfo.reset();
}

}  // namespace

void InitGlobals(Game& game) {
    Globals& g = game.g;
    SetDisplayValues(game);
    SetBoardSettings(game);
    SetProgressAndMenuSettings(game);
    SetMonetisationSettings(game);
    g.FullScreenHomeAds = LoadFullScreenHomeAds(game);
    RemoveLeftoverTemporaryFiles(game);
    g.userPreferences.reset();
    LoadUserPreferences(game);
    g.blockShapes = LoadShapes(game);
    g.gameProgress.reset();
    LoadGameProgress(game);
    g.worldSelectionPageShapes = LoadWorldSelectionPageShapes(game);
    ResetSharedState(g);
}

}  // namespace tessera
