#include "core/ContentFile.hpp"

#include "runtime/IniStorage.hpp"

namespace tessera {

const std::string* ContentFile::Section::value(const std::string& key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

ContentFile ContentFile::Read(const std::string& path, Log& log) {
    ContentFile file;
    IniStorage ini(log);
    ini.open(path);
    ini.forEachSection([&file](const std::string& name, const IniStorage::Entries& entries) {
        file.sections_[name].entries_ = entries;
    });
    ini.close();
    return file;
}

const ContentFile::Section* ContentFile::section(const std::string& name) const {
    auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

}  // namespace tessera
