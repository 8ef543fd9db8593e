/*
 * Gives each entity type a distinct compile-time number, grouped in blocks by subsystem: 100 for
 * start-up, 1000 for puzzle play, 2000 for transitions and menus, 3000 for saved state and 4000
 * for monetisation. Because preloading goes by ascending number, renumbering a type also changes
 * its place in that order. A new type needs a number that is not yet taken.
 */
#pragma once

namespace tessera {

// Fixed entity-type numbers (below 10000), by subsystem. Texture preloading walks them in
// ascending order; the state dump shows them.
namespace type {
// start-up
inline constexpr int LoadingController = 100;
inline constexpr int LoadingRoomLogo = 101;
// puzzle play
inline constexpr int LevelController = 1000;
inline constexpr int SolutionTile = 1001;
inline constexpr int Block = 1002;
inline constexpr int BlockSquare = 1003;
inline constexpr int BlockSquareMask = 1004;
inline constexpr int BlockBorderElement = 1005;
inline constexpr int BlocksAreaStripe = 1006;
inline constexpr int BlocksAreaStripePart = 1007;
// 1008 and 1009 are not assigned, so code that walks the range must cope with numbers that name no
// type.
inline constexpr int LevelCompletedPanelController = 1010;
inline constexpr int LevelCompletedNumber = 1011;
inline constexpr int LevelCompletedSign = 1012;
inline constexpr int GameRoom_BackButton = 1013;
inline constexpr int GameRoom_HintButton = 1014;
inline constexpr int GameRoom_ResetButton = 1015;
inline constexpr int GameRoom_LevelLabel = 1016;
// This number lies apart from 1010 to 1012, so a range test over those three misses it.
inline constexpr int LevelCompletedName = 1017;
inline constexpr int HeldBlockFeedback = 1018;
// screen transitions
inline constexpr int EnterRoomAnimation = 2000;
inline constexpr int EnterMainMenuFirstTimeAnimation = 2001;
inline constexpr int EnterGameRoomAnimation = 2002;
inline constexpr int EnterLevelSelectionFromGameRoomAnimation = 2003;
inline constexpr int EnterGameRoomFromLevelSelectionAnimation = 2004;
// The types for entering a room take 2000 to 2004, those for leaving one 2005 and 2006.
inline constexpr int LeaveRoomAnimation = 2005;
inline constexpr int LeaveGameRoomAnimation = 2006;
// menus
inline constexpr int ui_defaults = 2100;
inline constexpr int ui_GridView = 2101;
// From here each menu group starts at a new hundred with its controller: 2200, 2300, 2400 and
// 2500.
inline constexpr int MainMenuController = 2200;
inline constexpr int Title = 2201;
inline constexpr int ButtonPlay = 2202;
inline constexpr int ButtonSound_OnOff = 2203;
inline constexpr int WorldSelectionRoomController = 2300;
inline constexpr int WorldPanel = 2301;
inline constexpr int WorldSelectionRoom_BackButton = 2302;
inline constexpr int LevelSelectionRoomController = 2400;
inline constexpr int LevelPanel = 2401;
inline constexpr int LevelSelectionRoom_BackButton = 2402;
inline constexpr int BackgroundAnimationsController = 2500;
inline constexpr int BackgroundImage = 2501;
// saved state
inline constexpr int ClearDataButton = 3000;
// monetisation
inline constexpr int BannerAdsHelper = 4000;
inline constexpr int InterstitialAdsHelper = 4001;
// The rating panel and its two buttons start a new hundred, apart from the ad helpers at 4000 and
// 4001.
inline constexpr int RateAppPanel = 4100;
inline constexpr int ButtonRateNow = 4101;
inline constexpr int ButtonMaybeLater = 4102;
}  // namespace type

}  // namespace tessera
