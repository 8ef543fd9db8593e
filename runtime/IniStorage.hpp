#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/AtomicFile.hpp"
#include "runtime/IniNumber.hpp"

namespace tessera {

class Log;
class SaveWriter;

// INI file storage, one open file at a time: test a section, read a number or a text with a
// default, write a number or a text, close, delete a file. Closing after writes saves the file
// crash-safely; a failed save keeps the old file and says why in the log.
//
// A file that exists but cannot be read is never written over in this run: it reads as one
// without sections, one log line says so, and saves to it are left undone. Deleting it (a data
// reset) ends that.
//
// Saves may be written in the background (see saveInBackground()): each is then written whole
// on a thread of its own, and every later use of the storage (opening, deleting, the next save)
// waits for it first, so that the files are read and written in the same order as without.
class IniStorage {
  public:
    explicit IniStorage(Log& log);
    ~IniStorage();
    IniStorage(const IniStorage&) = delete;
    IniStorage& operator=(const IniStorage&) = delete;

    // Opens a file (a missing file reads as one without sections). A file that is still open
    // is closed first. A byte-order mark at the start is read through. Lines that are not a
    // section, a key and value, a comment or blank are skipped; keys that belong to no readable
    // section (before the first header, or under a damaged one) are left out too. What was
    // wrong goes into one
    // log line, or into `problems` (one entry each) when it is given.
    ReadResult open(const std::string& path, std::vector<std::string>* problems = nullptr);
    // Opens a file to be written anew: closing saves only what was written since, nothing of
    // the file as it was.
    void openNew(const std::string& path);
    bool isOpen() const;
    const std::string& path() const { return path_; }

    bool sectionExists(const std::string& section) const;
    bool keyExists(const std::string& section, const std::string& key) const;
    // Every section of the open file, in the order of the file.
    std::vector<std::string> sections() const;
    // A value that is missing, or not a number, reads as the default; a value that is there
    // but not a number is also logged.
    double readReal(const std::string& section, const std::string& key, double fallback) const;
    // The number a key holds with its text as read; nothing when it is missing or not a number.
    std::optional<IniNumber> readNumber(const std::string& section, const std::string& key) const;
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Every section of the open file with its keys and values, for readers that keep a whole
    // file in memory.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    void forEachSection(
        const std::function<void(const std::string& section, const Entries& entries)>& visit) const;
    void writeReal(const std::string& section, const std::string& key, double value);
    void writeNumber(const std::string& section, const std::string& key, const IniNumber& value);
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Saves if anything was written; false when that save failed or was left undone because
    // the file could not be read (the old file is kept). A save in the background is true: a
    // failure is logged when it is finished.
    bool close();

    // From now on, saves are written in the background: closing starts the write and returns.
    void saveInBackground();
    // Waits for the save being written in the background, if any: a failure is logged then, as
    // a save that fails at once is. For readers of saved files that do not go through the
    // storage.
    void finishSaves();

    // Deletes a file (never a folder); a file that does not exist is not an error.
    bool deleteFile(const std::string& path);

    // A file's sections in the order they first appear, with their keys and values.
    struct Section {
        std::string name;
        Entries entries;
    };
    // Reads a file that is only ever read (content) as open() and forEachSection() would, with
    // the same lines skipped and the same log lines, without building what writing needs: a
    // file of tens of thousands of sections reads several times faster. A repeated section's
    // keys merge into the first, a repeated key's later value wins (names are told apart by
    // case, as everywhere in the storage).
    static std::vector<Section> ReadSections(const std::string& path, Log& log);

    // The text form numbers are written in (see IniNumber).
    static std::string FormatNumber(double value);
    // Parses a whole number or a decimal number; false for anything else.
    static bool ParseNumber(const std::string& text, double* value);

  private:
    struct Data;
    // Notes a path that exists but cannot be read, and says so once.
    void hold(const std::string& path, const std::string& why);

    void saved(const std::string& path, bool ok, const std::string& why);

    Log& log_;
    std::unique_ptr<SaveWriter> writer_;  // saves in the background; null: at once
    std::unique_ptr<Data> data_;
    std::string path_;
    bool dirty_ = false;
    std::set<std::string> held_;
};

}  // namespace tessera
