#pragma once

namespace tessera {

class Game;

// The rate-app panel.
int PermissionToShowRateAppPanel(Game& game);
void SetRateAppPanelVisibility(Game& game, int visible);
void OnRateNowButtonClicked(Game& game);

}  // namespace tessera
