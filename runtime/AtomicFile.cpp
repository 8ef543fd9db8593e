#include "runtime/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessera {

namespace {

constexpr std::size_t kChunk = 4096;

std::string Describe(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents, const AtomicWriteHooks* hooks, std::string* error,
              const std::string& tmp) {
    std::size_t written = 0;
    while (written < contents.size()) {
        std::size_t n = std::min(kChunk, contents.size() - written);
        ssize_t r = ::write(fd, contents.data() + written, n);
        if (r < 0) {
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

void SyncFolder(const std::filesystem::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error,
                         const AtomicWriteHooks* hooks) {
    std::string ignored;
    std::string& why = error != nullptr ? *error : ignored;
    std::filesystem::path target(path);
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    std::string tmp = path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = Describe("cannot create", tmp);
        return false;
    }
    bool ok = WriteAll(fd, contents, hooks, &why, tmp);
    if (ok && ::fsync(fd) != 0) {
        why = Describe("cannot sync", tmp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = Describe("cannot close", tmp);
        ok = false;
    }
    if (ok && hooks != nullptr && hooks->beforeRename) {
        hooks->beforeRename();
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        why = Describe("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string* contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    *contents = ss.str();
    return true;
}

}  // namespace tessera
