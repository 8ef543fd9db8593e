#pragma once

#include <optional>
#include <string>
#include <thread>

namespace tessera {

// Writes a save crash-safely (see WriteFileAtomically) on a thread of its own, one file at a
// time, so that the syncs that keep it do not hold up the game: a crash at any moment leaves the
// old file or the new one whole. Where the game has one thread (a browser's page) the file is
// written at once.
class SaveWriter {
  public:
    SaveWriter() = default;
    ~SaveWriter();  // waits for the write under way
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    struct Done {
        std::string path;
        bool ok = true;
        std::string why;  // when it failed
    };

    // Starts writing `contents` to `path`, once the write before is finished (its result is
    // then lost: call finish() first to know it).
    void start(std::string path, std::string contents);
    // Waits for the write under way; nothing when there was none.
    std::optional<Done> finish();

  private:
    std::thread thread_;
    Done done_;
    bool started_ = false;
};

}  // namespace tessera
