/*
 * Runs the game screen by handing work to the puzzle's free functions and chaining the steps
 * between them with numbered timers. Creation starts an entry animation and builds the current
 * level; each step then feeds input to the board. The rate-app and interstitial timers both lead
 * on to the timer that opens the completed panel. Destruction empties the level's shared lists and
 * selection in the globals.
 */
#include "puzzle/LevelController.hpp"

#include "core/Screens.hpp"
#include "monetisation/Ads.hpp"
#include "monetisation/RateApp.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/Dragging.hpp"
#include "puzzle/Hint.hpp"
#include "runtime/FieldWriter.hpp"
#include "ui/Fades.hpp"

namespace tessera {

void LevelController::describe(FieldWriter& w) const {
    w.field("backButtonPressed", backButtonPressed);
    w.field("levelCompleted", levelCompleted);
}

void LevelController::onCreate() {
    Globals& gl = g();
    backButtonPressed = 0;
    // The level-selection entrance needs both an unset currentLevelColor and a world other than 0;
    // world 0 gets the plain one either way.
    if (!gl.currentLevelColor && gl.currentWorldId != 0) {
        rt().create<EnterGameRoomFromLevelSelectionAnimation>(0, 0);
    } else {
        rt().create<EnterGameRoomAnimation>(0, 0);
    }
    CreateLevel(game(), gl.currentWorldId, gl.currentLevelId);
}

void LevelController::onStep() {
    UpdateBoardInput(game(), *this);
    const InputState& in = rt().input();
    if (in.keyPressed('H')) {
        GiveHint(game());
    }
    if (in.keyPressed('R')) {
        ResetBlocks(game());
    }
}

void LevelController::onTimer(int n) {
    Game& gm = game();
    switch (n) {
        case kOpenCompletedPanel:
            ShowLevelCompletedPanel(gm);
            break;
        case kOpenRateAppPanel:
            // The callback keeps the controller's id, not a pointer, and looks it up when it runs.
            // If the controller is gone by then, no timer is set.
            SetRateAppPanelVisibility(gm, 1, [controller = id()](Game& game) {
                if (auto* self = game.rt.get<LevelController>(controller)) {
                    self->setTimerSeconds(kOpenCompletedPanel,
                                          game.g.LevelCompletedPanel_TimeToShowAfterRateAppPanel);
                }
            });
            break;
        case kResume:
            GameRoom_OnResume(gm);
            break;
        case kSteeringOn:
            g().steeringEnabled = 1;
            BannerAds_ResetPos(gm);
            BannerAds_Animate(gm, 0);
            break;
        case kShowInterstitial:
            InterstitialAd_Show(gm);
            // The completed panel is timed without asking whether an ad was shown, so the sequence
            // goes on either way.
            setTimer(kOpenCompletedPanel, 1);
            break;
        case kLeave:
            rt().gotoScreen(kLevelSelectionScreen);
            break;
        default:
            break;
    }
}

void LevelController::onBackKey() {
    GameRoom_Close(game());
}

void LevelController::onDestroy() {
    // The level's lists stay valid until the screen ends; then they go.
    Globals& gl = g();
    gl.solutionTiles.clear();
    gl.blocksOnBoard.clear();
    gl.selectedBlock = kNoEntity;
}

}  // namespace tessera
