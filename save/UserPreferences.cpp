#include "save/UserPreferences.hpp"

#include <memory>

#include "core/Game.hpp"
#include "save/SaveFiles.hpp"

namespace tessera {

namespace {

constexpr const char* kSoundSection = "Sound_Music";
constexpr const char* kSoundKey = "sound";
constexpr const char* kRoomSection = "RoomSpecific";
constexpr const char* kPivotKey = "world_selection_page_current_pivot_site_id";
constexpr const char* kMonetizationSection = "Monetization";
constexpr const char* kRatedKey = "game_rated";

}  // namespace

void LoadUserPreferences(Game& game) {
    auto prefs = std::make_shared<UserPreferences>();
    game.g.userPreferences = prefs;
    SaveFileNotes notes;
    game.ini.open(game.saveFile(kPreferencesFile), notes.sink());
    prefs->sound = ReadSavedFlag(game.ini, kSoundSection, kSoundKey, 1, notes);
    prefs->world_selection_page_current_pivot_site_id =
        ReadSavedNumber(game.ini, kRoomSection, kPivotKey, notes).value_or(IniNumber());
    prefs->game_rated = ReadSavedFlag(game.ini, kMonetizationSection, kRatedKey, 0, notes);
    game.ini.close();
    notes.report(game, kPreferencesFile);
}

void SaveUserPreferences(Game& game) {
    const UserPreferences* prefs = game.g.userPreferences.get();
    if (prefs == nullptr) {
        return;
    }
    game.ini.openNew(game.saveFile(kPreferencesFile));
    game.ini.writeReal(kSoundSection, kSoundKey, prefs->sound);
    game.ini.writeNumber(kRoomSection, kPivotKey,
                         prefs->world_selection_page_current_pivot_site_id);
    game.ini.writeReal(kMonetizationSection, kRatedKey, prefs->game_rated);
    game.ini.close();
}

}  // namespace tessera
