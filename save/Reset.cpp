#include "save/Reset.hpp"

#include "runtime/IniStorage.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

bool ClearSavedData(const SaveStore& save) {
    bool preferencesGone = save.ini.deleteFile(save.file(kPreferencesFile));
    bool progressGone = save.ini.deleteFile(save.file(kProgressFile));
    // With no files the preferences take their defaults (nothing is written until the player
    // changes one) and the progress starts over and is written at once.
    LoadUserPreferences(save);
    LoadGameProgress(save);
    return preferencesGone && progressGone;
}

void ClearData(const SaveStore& save) {
    ClearSavedData(save);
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
