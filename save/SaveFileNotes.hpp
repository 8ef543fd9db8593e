#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessera {

class Game;
class IniStorage;

// What a saved file held that could not be used as it was, and what was done instead. All of it
// goes into one log line per file.
class SaveFileNotes {
  public:
    void add(std::string note);
    bool empty() const { return notes_.empty(); }
    int size() const { return static_cast<int>(notes_.size()); }
    // Writes "<file>: <note>; <note>; ..." to the log (the first few notes and how many more),
    // or nothing when there is nothing to say.
    void report(Game& game, const std::string& fileName) const;

  private:
    std::vector<std::string> notes_;
};

// A number that a saved file holds: nothing when the key is missing. A value that is there but
// is not a number is noted and counts as missing.
std::optional<double> ReadSavedNumber(const IniStorage& ini, const std::string& section,
                                      const std::string& key, SaveFileNotes& notes);

// A 0/1 flag: a missing key or a value that is not a number gives the fallback; any other number
// than 0 counts as 1 (noted unless it is 1).
int ReadSavedFlag(const IniStorage& ini, const std::string& section, const std::string& key,
                  int fallback, SaveFileNotes& notes);

}  // namespace tessera
