/*
 * Reads each content file on first request and hands out references to the kept copy.
 */
#include "core/ContentFiles.hpp"

#include <filesystem>

namespace tessera {

ContentFiles::ContentFiles(std::string dataDir, Log& log)
    : dataDir_(std::move(dataDir)), log_(&log) {}

const ContentFile& ContentFiles::file(const std::string& name) {
    // Indexing creates an empty slot for a new name, which the test below then fills.
    std::unique_ptr<const ContentFile>& slot = files_[name];
    if (slot == nullptr) {
        std::string path = (std::filesystem::path(dataDir_) / name).string();
        slot = std::make_unique<const ContentFile>(ContentFile::Read(path, *log_));
    }
    return *slot;
}

}  // namespace tessera
