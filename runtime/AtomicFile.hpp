#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera {

// Lets a test stop a write part way, as a crash or a full disk would.
struct AtomicWriteHooks {
    // Gives the ending of each name tried for the temporary file (what follows "<file>.tmp."),
    // so that a test can offer a name that is already taken. Random when not set.
    std::function<std::string()> temporarySuffix;
    // Called once the temporary file is created, with its path.
    std::function<void(const std::string& temporary)> afterCreate;
    // Called after each chunk of the temporary file is written, with the bytes written so far.
    std::function<void(std::size_t written)> afterChunk;
    // Called after the temporary file is complete and synced, before it replaces the old file.
    std::function<void()> beforeRename;
};

// Writes a whole file so that a crash at any moment leaves either the old file or the new one,
// never a mix: a temporary file beside it (a new random name of the form "<file>.tmp.XXXXXXXXXX",
// created exclusively and never through a link: a name already taken, by a planted link
// above all, is passed over for another), fsync, rename over the old file, fsync of the folder.
// Missing folders are created.
// On failure the old file is kept, the temporary file is removed and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error,
                         const AtomicWriteHooks* hooks = nullptr);

// The same without the syncs: a reader sees the old file or the new one, never a mix, but a
// crash may lose the new one or leave it cut short. For files that can be made again (caches),
// which check what they read.
bool ReplaceFileUnsynced(const std::string& path, std::string_view contents, std::string* error);

// Whether `entry` is the name of a temporary file that a write of the file named `fileName`
// leaves behind when it is killed: "<fileName>.tmp." followed by letters and digits.
bool IsTemporaryFileOf(const std::string& entry, const std::string& fileName);

// Removes, in `folder`, the regular files that are temporary files of writes of the named
// files (links, folders and every other name are left alone) and returns the names removed.
std::vector<std::string> RemoveTemporaryFiles(const std::string& folder,
                                              const std::vector<std::string>& fileNames);

enum class ReadResult { Read, Missing, Unreadable };

// Reads a whole regular file. Missing: there is no file at that path. Unreadable: something is
// there but it cannot be read (no permission, not a regular file, an I/O error); `error` says
// why. A folder, a device or a pipe in the file's place is never opened for reading.
ReadResult ReadFile(const std::string& path, std::string* contents, std::string* error = nullptr);

// Reads a whole file; false when it is missing or cannot be read.
bool ReadWholeFile(const std::string& path, std::string* contents);

}  // namespace tessera
