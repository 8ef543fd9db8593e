#pragma once

#include <memory>
#include <string>

namespace tessera {

class Log;

// INI file storage, one open file at a time: test a section, read a number or a text with a
// default, write a number or a text, close, delete a file. Closing after writes saves the file
// crash-safely; a failed save keeps the old file and says why in the log.
class IniStorage {
  public:
    explicit IniStorage(Log& log);
    ~IniStorage();
    IniStorage(const IniStorage&) = delete;
    IniStorage& operator=(const IniStorage&) = delete;

    // Opens a file (a missing file reads as one without sections). A file that is still open
    // is closed first. Lines that are not a section, a key and value, a comment or blank are
    // skipped, and one log line names what was wrong.
    void open(const std::string& path);
    bool isOpen() const;
    const std::string& path() const { return path_; }

    bool sectionExists(const std::string& section) const;
    bool keyExists(const std::string& section, const std::string& key) const;
    // A value that is missing, or not a number, reads as the default; a value that is there
    // but not a number is also logged.
    double readReal(const std::string& section, const std::string& key, double fallback) const;
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    void writeReal(const std::string& section, const std::string& key, double value);
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Saves if anything was written; false when that save failed (the old file is kept).
    bool close();

    // Deletes a file; a file that does not exist is not an error.
    bool deleteFile(const std::string& path);

    // The text form numbers are written in: whole numbers without a fraction.
    static std::string FormatNumber(double value);
    // Parses a whole number or a decimal number; false for anything else.
    static bool ParseNumber(const std::string& text, double* value);

  private:
    struct Data;
    Log& log_;
    std::unique_ptr<Data> data_;
    std::string path_;
    bool dirty_ = false;
};

}  // namespace tessera
