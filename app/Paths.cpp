#include "app/Paths.hpp"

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
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return (base / ".local" / "share" / "tessera").string();
}

}  // namespace tessera
