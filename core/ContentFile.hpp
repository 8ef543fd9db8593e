#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessera {

class Log;

// A content file as the INI storage parsed it: its sections by name, each with its keys and
// values. Looking a section up costs one hash, however large the file.
class ContentFile {
  public:
    class Section {
      public:
        // The value of a key, or null when the section has no such key.
        const std::string* value(const std::string& key) const;

      private:
        friend class ContentFile;
        std::vector<std::pair<std::string, std::string>> entries_;
    };

    // Reads a file through the INI storage, which logs the lines it has to skip. A missing
    // file has no sections.
    static ContentFile Read(const std::string& path, Log& log);

    // The section of that name, or null when the file has none.
    const Section* section(const std::string& name) const;
    bool has(const std::string& name) const { return section(name) != nullptr; }
    std::size_t sectionCount() const { return sections_.size(); }

  private:
    std::unordered_map<std::string, Section> sections_;
};

}  // namespace tessera
