/*
 * Decides when the rate-app panel is due, opens and closes it, and records that the player chose
 * to rate. The current panel is held only as an id in the globals, so lookups cope with one that
 * is already gone. Both buttons end in CloseRateAppPanel, which starts the fade and runs the
 * opener's callback at once, while the panel is still fading.
 */
#include "monetisation/RateApp.hpp"

#include <utility>

#include "monetisation/FrequencyGate.hpp"
#include "monetisation/RateAppButtons.hpp"
#include "monetisation/RateAppPanel.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

int PermissionToShowRateAppPanel(Game& game) {
    const Globals& g = game.g;
    if (g.RateAppPanelEnabled != 1) {
        return 0;
    }
    // Once the rated flag is set the panel is no longer due; missing preferences count as not
    // rated.
    if (g.userPreferences != nullptr && g.userPreferences->game_rated != 0) {
        return 0;
    }
    int solved = GameProgress_GetCompletedLevelsNumber(game, nullptr);
    return IsDueAtCount(solved, g.RateAppPanel_FirstAppearAfterLevel, g.RateAppPanel_ShowFrequency)
               ? 1
               : 0;
}

void SetRateAppPanelVisibility(Game& game, int visible, RateAppPanelClosed onClosed) {
    Globals& g = game.g;
    if (visible == 1) {
        const View& view = game.rt.view(0);
        auto& panel = game.rt.create<RateAppPanel>(view.width() / 2, view.height() / 2);
        g.rateAppPanel = panel.id();
        panel.playDisappearAnimation = 0;
        // A new panel is fully transparent with both flags at 0, so it stays unseen until this is
        // set.
        panel.playAppearAnimation = 1;
        panel.onClosed = std::move(onClosed);
        return;
    }
    auto* panel = game.rt.get<RateAppPanel>(g.rateAppPanel);
    if (panel == nullptr) {
        return;
    }
    // Input goes off at once, so a second click during the fade cannot close the panel again. The
    // appear flag is cleared because onStep tests it first and would otherwise go on fading in.
    panel->steeringEnabled = 0;
    panel->playAppearAnimation = 0;
    panel->playDisappearAnimation = 1;
}

void OnRateNowButtonClicked(Game& game) {
    Globals& g = game.g;
    if (g.userPreferences != nullptr) {
        g.userPreferences->game_rated = 1;
    }
    // The preferences are saved before the link opens, so the choice is kept even if the player
    // does not return.
    SaveUserPreferences(game);
    std::string link = game.rt.system().os == OsKind::Android ? g.RateAppStoreLink_Android
                                                              : g.RateAppStoreLink_Web;
    CloseRateAppPanel(game);
    game.rt.openUrl(link);
}

int RateAppPanelSteeringEnabled(Game& game) {
    auto* panel = game.rt.get<RateAppPanel>(game.g.rateAppPanel);
    return panel != nullptr ? panel->steeringEnabled : 0;
}

void CloseRateAppPanel(Game& game) {
    RateAppPanelClosed onClosed;
    if (auto* panel = game.rt.get<RateAppPanel>(game.g.rateAppPanel)) {
        onClosed = panel->onClosed;
    }
    SetRateAppPanelVisibility(game, 0);
    if (!onClosed) {
        game.rt.log().write("Rate-app panel: no game screen to open the level-completed panel on");
        return;
    }
    onClosed(game);
}

}  // namespace tessera
