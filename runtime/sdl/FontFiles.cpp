/*
 * Builds the ordered list of folders that may hold fonts and looks a file up in it, the first hit
 * winning. Folders are listed without checking that they exist; the lookup does that.
 */
#include "runtime/sdl/FontFiles.hpp"

#include <filesystem>

namespace tessera {

namespace {

// Relies on Linux's /proc; on failure the empty path makes FontFolders leave out the program's
// folders.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::vector<std::string> FontFolders(const std::string& dataDir) {
    std::vector<std::string> folders{"/usr/share/fonts/truetype/dejavu"};
    if (!dataDir.empty()) {
        std::filesystem::path data(dataDir);
        folders.push_back((data / "fonts").string());
        // For "/opt/game/data" this is "/opt/game/fonts".
        folders.push_back((data.parent_path() / "fonts").string());
    }
    std::filesystem::path program = ProgramFolder();
    if (!program.empty()) {
        folders.push_back((program / "fonts").string());
        folders.push_back((program / ".." / "share" / "tessera" / "fonts").lexically_normal());
    }
    return folders;
}

std::optional<std::string> FindFontFile(const std::vector<std::string>& folders,
                                        const std::string& fileName) {
    for (const std::string& folder : folders) {
        // With an error code, a missing or unreadable folder counts as a miss instead of throwing.
        std::error_code ec;
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

}  // namespace tessera
