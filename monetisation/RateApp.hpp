#pragma once

#include <functional>

namespace tessera {

class Game;

// What the screen that opened the rate-app panel does once the player has closed it, whether
// they rated the game or put it off.
using RateAppPanelClosed = std::function<void(Game&)>;

// The rate-app panel.
int PermissionToShowRateAppPanel(Game& game);
// 1: opens the panel, which runs `onClosed` when the player closes it; 0: fades it out.
void SetRateAppPanelVisibility(Game& game, int visible, RateAppPanelClosed onClosed = {});
void OnRateNowButtonClicked(Game& game);
// Fades the panel out and tells its opener that the player closed it.
void CloseRateAppPanel(Game& game);

}  // namespace tessera
