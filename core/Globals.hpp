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

// The game's settings (their defaults and their names in the state dump are in SettingList.hpp;
// InitGlobals sets them once) and its shared state, under the game's own names. -1 in the
// game's terms is null, nullopt or kNoEntity here.
struct Globals {
    // Every setting at its default.
    Globals();

    // --- display values ---------------------------------------------------------------------
    int DisplayWidth{};
    int DisplayHeight{};

    // --- start-up settings ------------------------------------------------------------------
    int RandomSeed{};
    double TimeToStartTexturesPreloading{};

    // --- board and puzzle settings ----------------------------------------------------------
    double TileWidth{};
    double TileHeight{};
    double BoardTopMargin{};
    double BoardBottomMargin{};
    int BoardLeftRightMarginInTiles{};
    int SolutionTopMargin_inTiles{};
    double StripeDistanceFromBlocksArea{};
    std::vector<Color> GameRoomColors;
    double NominalSquareDepth{};
    double SelectedBlock_yTranslation{};
    int LogBlockPlacement{};
    int OneClickLevelSolve{};
    int ShowBackButton{};
    double BackButton_PosX{};
    double BackButton_PosY{};

    // --- progress settings ------------------------------------------------------------------
    int UnlockAllLevels{};
    int InitiallyUnlockedLevelsNumber{};
    int MaxNotResolvedLevelsNumberToUnlockNewWorld{};

    // --- menu settings ----------------------------------------------------------------------
    Color NonGameRoomBackgroundColor{};
    std::vector<std::string> WorldsNames;
    double World_Level_panelClickReactionDelay{};
    double LevelSelectionRoomRowsMargin{};

    // --- ad, rate-app and analytics settings ------------------------------------------------
    int AdsEnabled{};
    int BannerAdsLocation{};
    double BannerAdsMovementAnimationSpeed{};
    double BannerAdsShowDelay{};
    std::string AdMobBannerAdId_Android;
    std::string AdMobInterstitialAdId_Android;
    std::string AdMobBannerAdID_iOS;
    std::string AdMobInterstitialAdId_iOS;
    int AdMobInterstitialAd_FirstAppearAfterLevel{};
    int AdMobInterstitialAd_ShowFrequency{};
    int AdsSimulateLoadFailures{};  // 1: the local ad service fails every interstitial load
    int RateAppPanelEnabled{};
    int RateAppPanel_FirstAppearAfterLevel{};
    int RateAppPanel_ShowFrequency{};
    double RateAppPanel_DimnessAlpha{};
    Color RateAppPanel_DimnessColor{};
    double RateAppPanel_AlphaAnimationSpeed{};
    double RateAppPanel_RateNow_xPos{};
    double RateAppPanel_RateNow_yPos{};
    double RateAppPanel_MaybeLater_xPos{};
    double RateAppPanel_MaybeLater_yPos{};
    double LevelCompletedPanel_TimeToShowAfterRateAppPanel{};
    std::string AndroidPackageId;
    std::string RateAppStoreLink_Android;  // the store app's details link
    std::string RateAppStoreLink_Web;      // the store's web listing page
    int AnalyticsEnabled{};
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
