/*
 * Gathers what was wrong with a saved file while its values are read, then logs it as one line and
 * copies the damaged file aside. The reading functions add a note and give back nothing or a
 * fallback, so a loader can carry on past a bad value. A loader calls report after its last read
 * and before it saves, because the copy is taken from the file as it stands on disk at that
 * moment.
 */
#include "save/SaveFiles.hpp"

#include <string>
#include <vector>

#include "core/RunLog.hpp"
#include "runtime/AtomicFile.hpp"
#include "runtime/IniStorage.hpp"
#include "save/Progress.hpp"
#include "save/UserPreferences.hpp"

namespace tessera {

namespace {

// Enough to see what went wrong without flooding the log with a badly damaged file.
constexpr int kNotesShown = 8;

// Strips both ends only. For " 1x " the first kept position is 1 and the last is 2, so 2 - 1 + 1 =
// 2 characters remain.
std::string Trim(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return {};
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// Copies the damaged file aside (unless the copy already holds the same bytes) and says how
// that went, for the end of the log line.
std::string KeepDamagedCopy(const SaveStore& save, const std::string& fileName) {
    save.ini.finishSaves();  // the file as the storage last saved it
    std::string original;
    // Without a readable original there is nothing to copy, and the log line ends after its notes.
    if (ReadFile(save.file(fileName), &original) != ReadResult::Read) {
        return "";
    }
    std::string copyName = fileName + kDamagedCopySuffix;
    std::string copyPath = save.file(copyName);
    std::string copy;
    std::string why;
    // An older copy with other bytes is replaced; an identical one is not written again.
    bool same = ReadFile(copyPath, &copy) == ReadResult::Read && copy == original;
    if (!same && !WriteFileAtomically(copyPath, original, &why)) {
        return "; could not keep a copy of the damaged file (" + why + ")";
    }
    return "; the damaged file is kept as " + copyName;
}

}  // namespace

void SaveFileNotes::add(std::string note) {
    notes_.push_back(std::move(note));
}

void SaveFileNotes::report(const SaveStore& save, const std::string& fileName) const {
    if (notes_.empty()) {
        return;
    }
    std::string line = fileName + ": ";
    int shown = 0;
    for (const std::string& note : notes_) {
        if (shown == kNotesShown) {
            break;
        }
        line += (shown > 0 ? "; " : "") + note;
        ++shown;
    }
    // With 11 notes, 8 are written and the line goes on with "and 3 more".
    if (size() > shown) {
        line += "; and " + std::to_string(size() - shown) + " more";
    }
    save.log.write(line + KeepDamagedCopy(save, fileName));
}

std::optional<IniNumber> ReadSavedNumber(const IniStorage& ini, const std::string& section,
                                         const std::string& key, SaveFileNotes& notes) {
    if (!ini.keyExists(section, key)) {
        return std::nullopt;
    }
    std::optional<IniNumber> value = ini.readNumber(section, key);
    // The key is known to exist here, so an empty result means text that is not a number; the note
    // quotes that text.
    if (!value) {
        notes.add("[" + section + "] " + key + " '" + Trim(ini.readString(section, key, "")) +
                  "' is not a number, default used");
    }
    return value;
}

int ReadSavedFlag(const IniStorage& ini, const std::string& section, const std::string& key,
                  int fallback, SaveFileNotes& notes) {
    std::optional<IniNumber> value = ReadSavedNumber(ini, section, key, notes);
    if (!value) {
        return fallback;
    }
    int flag = value->value() != 0 ? 1 : 0;
    // A stored 2 or 0.5 gives flag 1, differs from it and is noted; 0 and 1 equal their flag and
    // pass silently.
    if (flag != value->value()) {
        notes.add("[" + section + "] " + key + " " + value->text() + " read as " +
                  std::to_string(flag));
    }
    return flag;
}

void RemoveLeftoverTemporaryFiles(const SaveStore& save) {
    save.ini.finishSaves();  // a save under way has a temporary file too
    std::vector<std::string> ours;
    for (std::string name : {kProgressFile, kPreferencesFile}) {
        ours.push_back(name);
        // The damaged copy is written through a temporary file too, so its name belongs in the
        // list.
        ours.push_back(name + kDamagedCopySuffix);
    }
    std::vector<std::string> removed = RemoveTemporaryFiles(save.saveDir, ours);
    if (removed.empty()) {
        return;
    }
    std::string line = "Removed " + std::to_string(removed.size()) +
                       " temporary file(s) left by interrupted saves:";
    for (const std::string& name : removed) {
        line += " " + name;
    }
    save.log.write(line);
}

}  // namespace tessera
