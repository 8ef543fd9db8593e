#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Grid.hpp"
#include "core/Records.hpp"
#include "runtime/Types.hpp"

namespace tessera {

class FieldWriter;
struct GameProgressTransfer;
struct UserPreferences;

// The game's settings (set once by InitGlobals) and its shared state, under the game's own
// names. -1 in the game's terms is null, nullopt or kNoEntity here.
struct Globals {
    // --- display values ---------------------------------------------------------------------
    int DisplayWidth = 0;
    int DisplayHeight = 0;

    // --- start-up settings ------------------------------------------------------------------
    int RandomSeed = 1;
    double TimeToStartTexturesPreloading = 1;

    // --- board and puzzle settings ----------------------------------------------------------
    double TileWidth = 0;
    double TileHeight = 0;
    double BoardTopMargin = 87;
    double BoardBottomMargin = 100;
    int BoardLeftRightMarginInTiles = 1;
    int SolutionTopMargin_inTiles = 0;
    double StripeDistanceFromBlocksArea = 50;
    std::vector<Color> GameRoomColors;
    double NominalSquareDepth = 5;
    double SelectedBlock_yTranslation = 0;
    int LogBlockPlacement = 0;
    int OneClickLevelSolve = 0;
    int ShowBackButton = 1;
    double BackButton_PosX = 22;
    double BackButton_PosY = 25;

    // --- progress settings ------------------------------------------------------------------
    int UnlockAllLevels = 0;
    int InitiallyUnlockedLevelsNumber = 3;
    int MaxNotResolvedLevelsNumberToUnlockNewWorld = 3;

    // --- menu settings ----------------------------------------------------------------------
    Color NonGameRoomBackgroundColor{234, 251, 252};
    std::vector<std::string> WorldsNames;
    double World_Level_panelClickReactionDelay = 0.01;
    double LevelSelectionRoomRowsMargin = 14;

    // --- ad, rate-app and analytics settings ------------------------------------------------
    int AdsEnabled = 0;
    int BannerAdsLocation = 1;
    double BannerAdsMovementAnimationSpeed = 4;
    double BannerAdsShowDelay = 0.5;
    std::string AdMobBannerAdId_Android;
    std::string AdMobInterstitialAdId_Android;
    std::string AdMobBannerAdID_iOS;
    std::string AdMobInterstitialAdId_iOS;
    int AdMobInterstitialAd_FirstAppearAfterLevel = 4;
    int AdMobInterstitialAd_ShowFrequency = 3;
    int AdsSimulateLoadFailures = 0;  // 1: the local ad service fails every interstitial load
    int RateAppPanelEnabled = 1;
    int RateAppPanel_FirstAppearAfterLevel = 7;
    int RateAppPanel_ShowFrequency = 6;
    double RateAppPanel_DimnessAlpha = 0.75;
    Color RateAppPanel_DimnessColor{255, 255, 255};
    double RateAppPanel_AlphaAnimationSpeed = 0.9;
    double RateAppPanel_RateNow_xPos = 0;
    double RateAppPanel_RateNow_yPos = 304;
    double RateAppPanel_MaybeLater_xPos = 0;
    double RateAppPanel_MaybeLater_yPos = 0;
    double LevelCompletedPanel_TimeToShowAfterRateAppPanel = 0.5;
    std::string AndroidPackageId;
    std::string RateAppStoreLink_Android;  // the store app's details link
    std::string RateAppStoreLink_Web;      // the store's web listing page
    int AnalyticsEnabled = 0;
    std::string GoogleAnalytics_AppId_Android;
    std::string GoogleAnalytics_AppId_iOS;

    // --- shared state -----------------------------------------------------------------------
    std::shared_ptr<UserPreferences> userPreferences;
    std::shared_ptr<GameProgressTransfer> gameProgress;
    std::vector<ShapeRef> blockShapes;
    std::vector<ShapeRef> worldSelectionPageShapes;
    std::vector<FullScreenHomeAdTransfer> FullScreenHomeAds;
    int currentWorldId = -1;
    int currentLevelId = -1;
    OptColor currentLevelColor;
    int titleAnimationPlayed = 0;
    int levelSelectionRoomWentFromGameRoom = 0;
    int bannerAdsLoaded = 0;
    EntityId BannerAdsHelper = kNoEntity;
    double InitialBannerAdPosX = -1;
    double InitialBannerAdPosY = -1;
    int steeringEnabled = 0;
    EntityId selectedBlock = kNoEntity;
    std::vector<EntityId> solutionTiles;
    std::vector<EntityId> blocksOnBoard;
    int solutionLeftMarginInTiles = -1;
    std::optional<Grid> boardInfo;  // no grid before the first level is built
    EntityId rateAppPanel = kNoEntity;
    // The worlds the world selection has shown open in this run; a world open that is not
    // among them has just opened and is marked new, once. Recorded from the first showing on.
    int worldsSeenOpenRecorded = 0;
    std::vector<int> worldsSeenOpen;

    // --- board geometry of the level on the game screen -------------------------------------
    int Board_WidthInTiles = 0;
    int Board_HeightInTiles = 0;
    double BoardTopLeftCorner_X = 0;
    double BoardTopLeftCorner_Y = 0;
    double BoardBottomDownCorner_X = 0;
    double BoardBottomDownCorner_Y = 0;

    // Writes the settings and the shared state for the state dump.
    void describe(FieldWriter& w) const;
};

}  // namespace tessera
