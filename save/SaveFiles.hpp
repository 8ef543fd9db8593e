#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SaveStore.hpp"
#include "runtime/IniNumber.hpp"

// What the saved files (progress and preferences) share: the notes on a damaged file, the
// reading of saved values, and the save folder's leftovers.

namespace tessera {

class IniStorage;

// Where a saved file that was found damaged is copied before anything replaces it: one copy
// beside the file, the latest damaged one.
inline constexpr const char* kDamagedCopySuffix = ".damaged";

// What a saved file held that could not be used as it was, and what was done instead. All of it
// goes into one log line per file and load.
class SaveFileNotes {
  public:
    void add(std::string note);
    // Notes for problems the storage found in the file's text.
    std::vector<std::string>* sink() { return &notes_; }
    bool empty() const { return notes_.empty(); }
    int size() const { return static_cast<int>(notes_.size()); }
    // With notes, keeps a copy of the file as it is now (the damaged original, before a repaired
    // save replaces it) and writes "<file>: <note>; <note>; ...; a copy ... is kept as ..." to
    // the log: the first few notes and how many more. Nothing when there is nothing to say.
    void report(const SaveStore& save, const std::string& fileName) const;

  private:
    std::vector<std::string> notes_;
};

// A number that a saved file holds, with its text as read: nothing when the key is missing. A
// value that is there but is not a number is noted and counts as missing.
std::optional<IniNumber> ReadSavedNumber(const IniStorage& ini, const std::string& section,
                                         const std::string& key, SaveFileNotes& notes);

// A 0/1 flag: a missing key or a value that is not a number gives the fallback; any other number
// than 0 counts as 1 (noted unless it is 1).
int ReadSavedFlag(const IniStorage& ini, const std::string& section, const std::string& key,
                  int fallback, SaveFileNotes& notes);

// Removes from the save folder the temporary files that saves of this game leave behind when
// they are killed part way (only those: by the names of the game's own saved files), and logs
// what it removed.
void RemoveLeftoverTemporaryFiles(const SaveStore& save);

}  // namespace tessera
