#pragma once

#include "core/PlaySound.hpp"
#include "core/SaveStore.hpp"
#include "core/SavedRecords.hpp"

namespace tessera {

inline constexpr const char* kPreferencesFile = "user_preferences_new.ini";

// Creates a new record, makes it the current one and fills it from the file (never writes; a
// damaged file is copied aside and logged).
void LoadUserPreferences(const SaveStore& save);
// Writes the file anew with the three keys in their order.
void SaveUserPreferences(const SaveStore& save);

}  // namespace tessera
