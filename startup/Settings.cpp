/*
 * Fills the game's globals in one pass. Defaults come first so that the values depending on
 * platform and sprites can overwrite them; saved files and content are loaded next, and the state
 * shared between screens is cleared last.
 */
#include "startup/Settings.hpp"

#include "content/Content.hpp"
#include "core/Game.hpp"
#include "core/SettingList.hpp"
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

// The settings that depend on the platform or the art; every other one keeps its default.
void SetDisplayValues(Game& game) {
    Size display = DisplayValues(game.rt.system());
    game.g.DisplayWidth = display.width;
    game.g.DisplayHeight = display.height;
}

void SetBoardSettings(Game& game) {
    Globals& g = game.g;
    const SpriteInfo* tile = game.rt.assets().sprite(game.art.solutionTile);
    // Without the sprite a tile counts as 40 x 40, which makes the translation below -1.5 * 40 =
    // -60.
    g.TileWidth = tile != nullptr ? tile->width : 40;
    g.TileHeight = tile != nullptr ? tile->height : 40;
    g.SelectedBlock_yTranslation = -1.5 * g.TileHeight;
}

// Android gets ads, a margin of 85, the rate panel and analytics; iOS gets ads and the same margin
// but neither of the others; a desktop gets the panel alone and a margin of 100.
void SetMonetisationSettings(Game& game) {
    Globals& g = game.g;
    OsKind os = game.rt.system().os;
    g.AdsEnabled = IsOneOf(os, {OsKind::Android, OsKind::WinPhone, OsKind::Ios}) ? 1 : 0;
    g.BoardBottomMargin = g.AdsEnabled == 1 ? 85 : 100;
    g.RateAppPanelEnabled = IsOneOf(os, {OsKind::Ios, OsKind::WinPhone, OsKind::Tizen}) ? 0 : 1;
    const SpriteInfo* panel = game.rt.assets().sprite(game.art.rateAppPanel);
    double panelWidth = panel != nullptr ? panel->width : 0;
    // A panel 200 wide gives 100 and 200 here; without the sprite both are 0.
    g.RateAppPanel_RateNow_xPos = panelWidth / 2;
    g.RateAppPanel_MaybeLater_xPos = panelWidth;
    g.RateAppStoreLink_Android = "market://details?id=" + g.AndroidPackageId;
    g.RateAppStoreLink_Web = "https://play.google.com/store/apps/details?id=" + g.AndroidPackageId;
    g.AnalyticsEnabled = os == OsKind::Android ? 1 : 0;
}

// The value -1 and kNoEntity mean that nothing is chosen or created yet.
void ResetSharedState(Globals& g) {
    g.currentWorldId = -1;
    g.currentLevelId = -1;
    g.currentLevelColor.reset();
    g.InitialBannerAdPosX = -1;
    g.InitialBannerAdPosY = -1;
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

// LoadingLogoFor uses this as well, so the logo painted ahead and the settings start from the same
// display size.
Size DisplayValues(const SystemInfo& system) {
    return system.os == OsKind::Desktop ? Size{480, 854} : system.display;
}

void InitGlobals(Game& game) {
    Globals& g = game.g;
    ResetSettings(g);
    SetDisplayValues(game);
    SetBoardSettings(game);
    SetMonetisationSettings(game);
    g.FullScreenHomeAds = LoadFullScreenHomeAds(game);
    // Runs before either saved file is loaded, and so before the progress load below, which can
    // itself save.
    RemoveLeftoverTemporaryFiles(game);
    g.userPreferences.reset();
    LoadUserPreferences(game);
    g.blockShapes = LoadShapes(game);
    // Drops the old progress first; LoadGameProgress then puts a new record in its place.
    g.gameProgress.reset();
    LoadGameProgress(game);
    g.worldSelectionPageShapes = LoadWorldSelectionPageShapes(game);
    ResetSharedState(g);
}

}  // namespace tessera
