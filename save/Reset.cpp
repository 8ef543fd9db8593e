#include "save/Reset.hpp"

#include "core/Game.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

bool ClearSavedData(Game& game) {
    bool preferencesGone = game.ini.deleteFile(game.saveFile(kPreferencesFile));
    bool progressGone = game.ini.deleteFile(game.saveFile(kProgressFile));
    // With no files the preferences take their defaults (nothing is written until the player
    // changes one) and the progress starts over and is written at once.
    LoadUserPreferences(game);
    LoadGameProgress(game);
    return preferencesGone && progressGone;
}

void ClearData(Game& game) {
    ClearSavedData(game);
}

void ClearDataButton::onCreate() {
    sprite = art().clearDataButton;
    frameIndex = kNormalFrame;
    frameSpeed = 0;
}

void ClearDataButton::onClick() {
    ClearData(game());
}

}  // namespace tessera
