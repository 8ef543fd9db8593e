/*
 * Moves the parsed sections into a map by name and answers lookups with pointers into it. Those
 * pointers last as long as the ContentFile does.
 */
#include "core/ContentFile.hpp"

#include "runtime/IniStorage.hpp"

namespace tessera {

const std::string* ContentFile::Section::value(const std::string& key) const {
    // Entries are searched in order, so the first of two equal keys wins.
    for (const auto& [k, v] : entries_) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

ContentFile ContentFile::Read(const std::string& path, Log& log) {
    ContentFile file;
    std::vector<IniStorage::Section> sections = IniStorage::ReadSections(path, log);
    file.sections_.reserve(sections.size());
    for (IniStorage::Section& s : sections) {
        // If a name comes twice, the later section's entries replace the earlier ones.
        file.sections_[std::move(s.name)].entries_ = std::move(s.entries);
    }
    return file;
}

const ContentFile::Section* ContentFile::section(const std::string& name) const {
    auto it = sections_.find(name);
    return it == sections_.end() ? nullptr : &it->second;
}

}  // namespace tessera
