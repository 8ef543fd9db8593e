/*
 * Checks --data and --level against the real content and words the refusal. The folder check goes
 * from the outside in, folder first, then the levels file, then its sections, so that the message
 * names the first thing that is wrong. The level check only needs counts from the same file.
 */
#include "app/OptionsContent.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "content/Content.hpp"
#include "content/SectionNames.hpp"
#include "core/ContentFiles.hpp"

namespace tessera {

namespace {

namespace fs = std::filesystem;

std::string Folder(const std::string& dir) {
    return "--data: folder '" + dir + "'";
}

// Why the process may not read (and, for a folder, list) this path, or an empty text.
std::string Unreadable(const std::string& path, bool folder) {
    // A folder needs the execute right too, without which the files in it cannot be reached. errno
    // is read straight after the failed call, before anything can change it.
    if (::access(path.c_str(), folder ? R_OK | X_OK : R_OK) == 0) {
        return {};
    }
    return std::strerror(errno);
}

// A count of 3 gives "worlds 0 to 2"; 0 gives "no worlds" instead of a range ending at -1.
std::string Range(const char* what, int count) {
    return count == 0 ? "no " + std::string(what) + "s"
                      : std::string(what) + "s 0 to " + std::to_string(count - 1);
}

}  // namespace

std::optional<std::string> CheckDataFolder(const std::string& dir, ContentFiles& content) {
    std::error_code ec;
    fs::file_status status = fs::status(dir, ec);
    if (!fs::exists(status)) {
        return Folder(dir) + " does not exist";
    }
    if (!fs::is_directory(status)) {
        return "--data: '" + dir + "' is a file, not a folder";
    }
    if (std::string why = Unreadable(dir, true); !why.empty()) {
        return Folder(dir) + " cannot be read (" + why + ")";
    }
    std::string levels = (fs::path(dir) / kLevelsFile).string();
    if (!fs::exists(fs::status(levels, ec))) {
        return Folder(dir) + " holds no levels: " + kLevelsFile + " is missing";
    }
    if (!fs::is_regular_file(fs::status(levels, ec))) {
        return Folder(dir) + " holds no levels: " + kLevelsFile + " is not a file";
    }
    if (std::string why = Unreadable(levels, false); !why.empty()) {
        return Folder(dir) + " holds no levels: " + kLevelsFile + " cannot be read (" + why + ")";
    }
    // This reads through `content`, not through `dir`, so the two must stand for the same folder.
    // They do for the callers, as ResolveDataDir returns a given --data unchanged.
    if (CountWorlds(content.file(kLevelsFile)) == 0) {
        return Folder(dir) + " holds no levels: " + kLevelsFile + " has no [" + LevelSection(0, 0) +
               "]";
    }
    return std::nullopt;
}

std::optional<std::string> CheckStartLevel(std::pair<int, int> level, ContentFiles& content) {
    const ContentFile& file = content.file(kLevelsFile);
    auto [world, id] = level;
    std::string name = "--level " + std::to_string(world) + ":" + std::to_string(id);
    int worlds = CountWorlds(file);
    // Worlds count from 0, so with 3 worlds number 3 is already refused. This comes before the
    // levels are counted, which needs a world that exists.
    if (world >= worlds) {
        return name + ": there is no world " + std::to_string(world) + " (the content has " +
               Range("world", worlds) + ")";
    }
    int levels = CountLevels(file, world);
    if (id >= levels) {
        return name + ": world " + std::to_string(world) + " has no level " + std::to_string(id) +
               " (it has " + Range("level", levels) + ")";
    }
    return std::nullopt;
}

}  // namespace tessera
