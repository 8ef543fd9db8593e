#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/ContentFile.hpp"

namespace tessera {

class Log;

// The content files of one data folder. They ship read-only with the game, so each is read
// once, at its first use, and kept for the run.
class ContentFiles {
  public:
    ContentFiles(std::string dataDir, Log& log);

    const std::string& dataDir() const { return dataDir_; }
    // The file of that name in the data folder, read now if it has not been read yet.
    const ContentFile& file(const std::string& name);
    // Drops what has been read, so that every file is read again at its next use: for the level
    // tools, which write the levels they try out into a scratch data folder.
    void forget() { files_.clear(); }
    // Where the reading of files still to come reports the lines it skips.
    void setLog(Log& log) { log_ = &log; }

  private:
    std::string dataDir_;
    Log* log_;
    std::unordered_map<std::string, std::unique_ptr<const ContentFile>> files_;
};

}  // namespace tessera
