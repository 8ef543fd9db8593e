/*
 * Creates a folder of its own in the constructor, hands out paths inside it, and deletes the whole
 * tree in the destructor. The path is settled once at construction, and all the other methods
 * build on it. Creating and removing the folder report no error to the caller.
 */
#include "tools/lib/ScratchFolder.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tessera::tools {

ScratchFolder::ScratchFolder(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("tessera-" + purpose + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) != nullptr) {
        path_ = name.data();
    } else {
        // mkdtemp failed: a folder named after the process and a count instead.
        static std::atomic<int> count{0};
        // Without the six X's the first fallback of process 812 ends in "-812-0".
        path_ = pattern.substr(0, pattern.size() - 6) + std::to_string(::getpid()) + "-" +
                std::to_string(count++);
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string ScratchFolder::file(const std::string& name) const {
    return (std::filesystem::path(path_) / name).string();
}

std::string ScratchFolder::write(const std::string& name, const std::string& contents,
                                 bool* ok) const {
    std::string path = file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Closing flushes the buffer, so a write error that shows only then still reaches `ok`.
    out.close();
    if (ok != nullptr) {
        *ok = static_cast<bool>(out);
    }
    return path;
}

}  // namespace tessera::tools
