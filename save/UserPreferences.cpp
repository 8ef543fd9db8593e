/*
 * Carries the player's preferences between the shared record and their ini file. Loading installs
 * a fresh record, fills it with a default for each value it can't use and reports the problems;
 * saving writes the current record to a new file.
 */
#include "save/UserPreferences.hpp"

#include <memory>

#include "runtime/IniStorage.hpp"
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

void LoadUserPreferences(const SaveStore& save) {
    auto prefs = std::make_shared<UserPreferences>();
    // Both pointers share one object, so the values filled in below appear in the current
    // preferences.
    save.preferences = prefs;
    SaveFileNotes notes;
    save.ini.open(save.file(kPreferencesFile), notes.sink());
    prefs->sound = ReadSavedFlag(save.ini, kSoundSection, kSoundKey, 1, notes);
    prefs->world_selection_page_current_pivot_site_id =
        ReadSavedNumber(save.ini, kRoomSection, kPivotKey, notes).value_or(IniNumber());
    prefs->game_rated = ReadSavedFlag(save.ini, kMonetizationSection, kRatedKey, 0, notes);
    save.ini.close();
    // The storage is closed first, because report reads the file again to copy it.
    notes.report(save, kPreferencesFile);
}

void SaveUserPreferences(const SaveStore& save) {
    const UserPreferences* prefs = save.preferences.get();
    // With no record loaded, an existing file is left untouched.
    if (prefs == nullptr) {
        return;
    }
    save.ini.openNew(save.file(kPreferencesFile));
    save.ini.writeReal(kSoundSection, kSoundKey, prefs->sound);
    save.ini.writeNumber(kRoomSection, kPivotKey,
                         prefs->world_selection_page_current_pivot_site_id);
    save.ini.writeReal(kMonetizationSection, kRatedKey, prefs->game_rated);
    save.ini.close();
}

}  // namespace tessera
