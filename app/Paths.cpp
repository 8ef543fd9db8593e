#include "app/Paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace tessera {

namespace {

bool HasContent(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::exists(dir / "levels.ini", ec);
}

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0 != nullptr ? argv0 : ".", ec).parent_path();
}

// The user's home folder: HOME when it is an absolute path, else the account's own, so that
// saves never land wherever the game happened to be started. The current folder only when
// neither is known.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* account = ::getpwuid(::getuid());
    if (account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/') {
        return account->pw_dir;
    }
    return ".";
}

}  // namespace

std::string ResolveDataDir(const std::string& fromCommandLine, const char* argv0) {
    if (!fromCommandLine.empty()) {
        return fromCommandLine;
    }
    std::filesystem::path beside = ProgramFolder(argv0) / "data";
    std::filesystem::path installed = ProgramFolder(argv0) / ".." / "share" / "tessera";
    for (const std::filesystem::path& candidate :
         {installed, std::filesystem::path(TESSERA_INSTALLED_DATA_DIR), beside,
          std::filesystem::path(TESSERA_SOURCE_DATA_DIR)}) {
        if (HasContent(candidate)) {
            return candidate.lexically_normal().string();
        }
    }
    return beside.string();
}

std::string ResolveSaveDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) {
        return fromCommandLine;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / "tessera").string();
    }
    // The data folder standard ignores a relative XDG_DATA_HOME.
    return (HomeFolder() / ".local" / "share" / "tessera").string();
}

}  // namespace tessera
