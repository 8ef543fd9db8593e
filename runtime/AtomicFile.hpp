#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tessera {

// Lets a test stop a write part way, as a crash or a full disk would.
struct AtomicWriteHooks {
    // Called after each chunk of the temporary file is written, with the bytes written so far.
    std::function<void(std::size_t written)> afterChunk;
    // Called after the temporary file is complete and synced, before it replaces the old file.
    std::function<void()> beforeRename;
};

// Writes a whole file so that a crash at any moment leaves either the old file or the new one,
// never a mix: a temporary file beside it, fsync, rename over the old file, fsync of the
// folder. Missing folders are created. On failure the old file is kept, the temporary file is
// removed and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error,
                         const AtomicWriteHooks* hooks = nullptr);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string* contents);

}  // namespace tessera
