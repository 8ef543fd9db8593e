#pragma once

#include <string>

namespace tessera::tools {

// A fresh folder under the system's temporary folder for a tool's passing files (a headless
// game's saves, a level file being tried out), removed with everything in it at the end.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const;
    // Writes a file in the folder (replacing it) and returns its path; false in `ok` when the
    // write failed.
    std::string write(const std::string& name, const std::string& contents,
                      bool* ok = nullptr) const;

  private:
    std::string path_;
};

}  // namespace tessera::tools
