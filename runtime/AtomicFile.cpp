/*
 * Replaces files whole and reads them back. Both public writers go through WriteReplacing, which
 * fills a temporary file beside the target and renames it into place; they differ only in whether
 * the data and the folder are synced. A write that is killed can leave its temporary file behind,
 * and RemoveTemporaryFiles finds such leftovers by the name pattern that CreateTemporary uses.
 * Failures of system calls are explained from errno, so the reason has to be taken before another
 * call changes it.
 */
#include "runtime/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace tessera {

namespace {

constexpr std::size_t kChunk = 4096;
constexpr const char* kTemporaryInfix = ".tmp.";
constexpr std::size_t kSuffixLength = 10;
// Taken names in a row before a save gives up (only a folder filled on purpose gets there).
constexpr int kNameAttempts = 100;

// Reads errno, so call it directly after the call that failed.
std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents, const AtomicWriteHooks* hooks, std::string* error,
              const std::string& tmp) {
    std::size_t written = 0;
    while (written < contents.size()) {
        // Contents of 10000 bytes go out as 4096, 4096 and 1808 when each write is taken in full.
        // After a short write the next piece starts where that one stopped.
        std::size_t n = std::min(kChunk, contents.size() - written);
        ssize_t r = ::write(fd, contents.data() + written, n);
        if (r < 0) {
            // A signal arrived before anything was written, so the same piece is tried again.
            if (errno == EINTR) {
                continue;
            }
            *error = Describe("cannot write", tmp);
            return false;
        }
        written += static_cast<std::size_t>(r);
        if (hooks != nullptr && hooks->afterChunk) {
            hooks->afterChunk(written);
        }
    }
    return true;
}

// Makes the rename itself last through a crash, since the new name is stored in the folder.
// Failures are ignored: by now the file has already been replaced.
void SyncFolder(const std::filesystem::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Random letters and digits from the system's entropy; should that fail, from the clock and
// the attempt (the exclusive create keeps the save safe either way).
std::string RandomSuffix(int attempt) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Leaves out the string's closing zero, which gives 62 characters. Byte 200 picks index 200 %
    // 62 = 14, the letter O.
    constexpr std::size_t kLetters = sizeof kAlphabet - 1;
    unsigned char bytes[kSuffixLength];
    if (::getentropy(bytes, sizeof bytes) != 0) {
        std::uint64_t mix = static_cast<std::uint64_t>(
                                std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            (static_cast<std::uint64_t>(attempt) << 48);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string suffix;
    for (unsigned char b : bytes) {
        suffix += kAlphabet[b % kLetters];
    }
    return suffix;
}

// Creates a temporary file with a new name beside `path`, exclusively and never through a
// link, trying other names while the one tried is taken; -1 (and `tmp` empty) on failure.
int CreateTemporary(const std::string& path, const AtomicWriteHooks* hooks, std::string* tmp) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string suffix = hooks != nullptr && hooks->temporarySuffix ? hooks->temporarySuffix()
                                                                        : RandomSuffix(attempt);
        std::string name = path + kTemporaryInfix + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
        if (fd >= 0) {
            *tmp = name;
            return fd;
        }
        // Only a taken name is worth another try; any other error would most likely repeat. errno
        // is kept for the caller's message.
        if (errno != EEXIST) {
            break;
        }
    }
    tmp->clear();
    return -1;
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ReadAll(int fd, std::string* contents) {
    // Collected in a local string, so `contents` stays as it was when a read fails part way.
    std::string out;
    char buf[kChunk];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            return false;
        }
        if (r == 0) {
            break;
        }
        out.append(buf, static_cast<std::size_t>(r));
    }
    *contents = std::move(out);
    return true;
}

}  // namespace

namespace {

// The order matters: write, sync, close, rename, then sync the folder. Until the rename the old
// file is untouched, so any earlier failure only has to remove the temporary file.
bool WriteReplacing(const std::string& path, std::string_view contents, std::string* error,
                    const AtomicWriteHooks* hooks, bool sync) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    std::filesystem::path target(path);
    // A bare file name has no parent path, so the current folder stands in for it.
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Tests the error code, not the returned bool, which is also false when the folder already
    // exists.
    if (ec) {
        why = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    std::string tmp;
    int fd = CreateTemporary(path, hooks, &tmp);
    if (fd < 0) {
        why = Describe("cannot create a temporary file for", path);
        return false;
    }
    if (hooks != nullptr && hooks->afterCreate) {
        hooks->afterCreate(tmp);
    }
    bool ok = WriteAll(fd, contents, hooks, &why, tmp);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    if (ok && sync && ::fsync(fd) != 0) {
        why = Describe("cannot sync", tmp);
        ok = false;
    }
    // Closes even after a failed write, so the descriptor is not leaked, but reports a close error
    // only when no earlier reason is set.
    if (::close(fd) != 0 && ok) {
        why = Describe("cannot close", tmp);
        ok = false;
    }
    if (ok && hooks != nullptr && hooks->beforeRename) {
        hooks->beforeRename();
    }
    // The temporary file lies in the same folder as the target, so rename can swap it in as one
    // step instead of copying.
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        why = Describe("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (sync) {
        SyncFolder(folder);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error,
                         const AtomicWriteHooks* hooks) {
    return WriteReplacing(path, contents, error, hooks, true);
}

bool ReplaceFileUnsynced(const std::string& path, std::string_view contents, std::string* error) {
    return WriteReplacing(path, contents, error, nullptr, false);
}

bool IsTemporaryFileOf(const std::string& entry, const std::string& fileName) {
    std::string prefix = fileName + kTemporaryInfix;
    // An entry equal to the prefix has no suffix and is refused: "a.dat.tmp." fails while
    // "a.dat.tmp.x7" passes. The suffix length is not checked.
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        if (!IsLetterOrDigit(entry[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> RemoveTemporaryFiles(const std::string& folder,
                                              const std::vector<std::string>& fileNames) {
    std::vector<std::string> removed;
    std::error_code ec;
    // The error-code forms do not throw on a folder that is missing or unreadable; the loop just
    // ends and what was removed so far is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        bool ours = false;
        for (const std::string& fileName : fileNames) {
            ours = ours || IsTemporaryFileOf(name, fileName);
        }
        std::error_code typeError;
        // symlink_status looks at the entry itself, so a link to a regular file does not count as
        // one. A file that cannot be unlinked is left out of the result.
        if (ours && it->symlink_status(typeError).type() == std::filesystem::file_type::regular &&
            ::unlink(it->path().c_str()) == 0) {
            removed.push_back(name);
        }
    }
    return removed;
}

ReadResult ReadFile(const std::string& path, std::string* contents, std::string* error) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    // Non-blocking, so that a pipe in the file's place cannot hold the game up.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so no file can exist there
        // either. `error` is not set for Missing.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadResult::Missing;
        }
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    struct stat info {};
    ReadResult result = ReadResult::Read;
    // Checks the opened descriptor rather than the path, so the file examined is the very one that
    // is read.
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        result = ReadResult::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        result = ReadResult::Unreadable;
    } else if (!ReadAll(fd, contents)) {
        // Taken before the close below, which could overwrite errno.
        why = std::strerror(errno);
        result = ReadResult::Unreadable;
    }
    ::close(fd);
    return result;
}

bool ReadWholeFile(const std::string& path, std::string* contents) {
    return ReadFile(path, contents) == ReadResult::Read;
}

}  // namespace tessera
