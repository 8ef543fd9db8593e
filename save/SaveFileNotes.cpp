/*
 * Reads numbers and flags from a saved ini file and gathers what was wrong with them into one log
 * line. The readers add a note for a value they can't use and return nothing or the fallback, so a
 * bad value does not stop the load. The caller passes the same notes to each read and calls report
 * once at the end.
 */
#include "save/SaveFileNotes.hpp"

#include "runtime/IniStorage.hpp"
#include "runtime/Runtime.hpp"
#include "startup/Game.hpp"

namespace tessera {

namespace {

// Enough to see what went wrong without flooding the log with a badly damaged file.
constexpr int kNotesShown = 4;

std::string Trim(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t\r");
    // For blank text begin is npos, and substr would throw on it.
    if (begin == std::string::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

void SaveFileNotes::add(std::string note) {
    notes_.push_back(std::move(note));
}

void SaveFileNotes::report(Game& game, const std::string& fileName) const {
    if (notes_.empty()) {
        return;
    }
    std::string line = fileName + ": ";
    int shown = 0;
    for (const std::string& note : notes_) {
        // With 6 notes the line holds the first 4 and ends in "; and 2 more".
        if (shown == kNotesShown) {
            break;
        }
        line += (shown > 0 ? "; " : "") + note;
        ++shown;
    }
    if (size() > shown) {
        line += "; and " + std::to_string(size() - shown) + " more";
    }
    game.rt.log().write(line);
}

std::optional<double> ReadSavedNumber(const IniStorage& ini, const std::string& section,
                                      const std::string& key, SaveFileNotes& notes) {
    if (!ini.keyExists(section, key)) {
        return std::nullopt;
    }
    std::string text = Trim(ini.readString(section, key, ""));
    double value = 0;
    if (!IniStorage::ParseNumber(text, &value)) {
        notes.add("[" + section + "] " + key + " '" + text + "' is not a number, default used");
        return std::nullopt;
    }
    return value;
}

int ReadSavedFlag(const IniStorage& ini, const std::string& section, const std::string& key,
                  int fallback, SaveFileNotes& notes) {
    std::optional<double> value = ReadSavedNumber(ini, section, key, notes);
    if (!value) {
        return fallback;
    }
    // Both 2 and 0.5 become 1 and are noted, because the flag differs from the number; 0 and 1
    // pass without a note.
    int flag = *value != 0 ? 1 : 0;
    if (flag != *value) {
        notes.add("[" + section + "] " + key + " " + IniStorage::FormatNumber(*value) +
                  " read as " + std::to_string(flag));
    }
    return flag;
}

}  // namespace tessera
