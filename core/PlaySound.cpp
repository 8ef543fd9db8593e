#include "core/PlaySound.hpp"

#include "core/Game.hpp"
#include "core/SavedRecords.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

void PlaySound(Game& game, Sound sound) {
    PlaySound(game, static_cast<int>(sound));
}

void PlaySound(Game& game, int number) {
    if (number < 0 || number >= static_cast<int>(game.art.sounds.size())) {
        game.logOnce("PlaySound: there is no sound number " + std::to_string(number));
        return;
    }
    // Sound is on unless the player switched it off (also before the preferences are loaded).
    const UserPreferences* prefs = game.g.userPreferences.get();
    if (prefs != nullptr && prefs->sound == 0) {
        return;
    }
    game.rt.playSound(game.art.sounds[static_cast<std::size_t>(number)], 0);
}

}  // namespace tessera
