/*
 * Translates between the progress file and memory. Ids live in the section names and each section
 * holds one state, so reading is mostly a matter of parsing names into sorted maps, without
 * judging gaps. Writing goes the other way from the tree and replaces the file's sections. Both
 * use the store's one storage and close it before they return.
 */
#include "save/ProgressFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/IniStorage.hpp"
#include "save/Progress.hpp"
#include "save/SaveFiles.hpp"

namespace tessera {

namespace {

constexpr const char* kStateKey = "state";
constexpr std::string_view kWorldPrefix = "world_";
constexpr std::string_view kLevelPrefix = "level_";

int ReadState(const IniStorage& ini, const std::string& section, SaveFileNotes& notes) {
    std::optional<IniNumber> value = ReadSavedNumber(ini, section, kStateKey, notes);
    if (!value) {
        return kLocked;
    }
    // Rounded down, then clamped while still a double, so a huge number cannot overflow the int.
    // 1.7 becomes 1, 5 becomes 2 and -1 becomes 0, each with a note because the result differs
    // from the value read.
    double inRange = std::clamp(std::floor(value->value()), double{kLocked}, double{kSolved});
    int state = static_cast<int>(inRange);
    if (inRange != value->value()) {
        notes.add("[" + section + "] state " + value->text() + " read as " + std::to_string(state));
    }
    return state;
}

// An id as the game writes it: decimal digits without a sign or a leading zero.
std::optional<int> ParseId(std::string_view text) {
    // If a leading zero were let through, "world_03" and "world_3" would both name world 3 and one
    // would overwrite the other.
    if (text.empty() || (text[0] == '0' && text.size() > 1)) {
        return std::nullopt;
    }
    int id = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), id);
    // The parser stops at the first character that is no digit and reports overflow, so "12x" and
    // a number too large for an int are both refused.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || id < 0) {
        return std::nullopt;
    }
    return id;
}

std::optional<int> ParseWorldSection(std::string_view name) {
    if (name.substr(0, kWorldPrefix.size()) != kWorldPrefix) {
        return std::nullopt;
    }
    return ParseId(name.substr(kWorldPrefix.size()));
}

std::optional<std::pair<int, int>> ParseLevelSection(std::string_view name) {
    if (name.substr(0, kLevelPrefix.size()) != kLevelPrefix) {
        return std::nullopt;
    }
    name.remove_prefix(kLevelPrefix.size());
    // Splits at the first underscore: "level_3_12" gives world 3, level 12. In "level_3_1_2" the
    // rest is "1_2", which is refused as an id.
    std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<int> world = ParseId(name.substr(0, underscore));
    std::optional<int> level = ParseId(name.substr(underscore + 1));
    if (!world || !level) {
        return std::nullopt;
    }
    return std::pair{*world, *level};
}

}  // namespace

std::string WorldProgressSection(int worldId) {
    return std::string(kWorldPrefix) + std::to_string(worldId);
}

std::string LevelProgressSection(int worldId, int levelId) {
    return std::string(kLevelPrefix) + std::to_string(worldId) + "_" + std::to_string(levelId);
}

int SavedProgress::highestWorld() const {
    // The maps are sorted by id, so the last key is the highest. Level sections count too, even
    // when their world has no section of its own.
    int highest = worlds.empty() ? -1 : worlds.rbegin()->first;
    return levels.empty() ? highest : std::max(highest, levels.rbegin()->first);
}

int SavedProgress::highestLevel(int worldId) const {
    auto it = levels.find(worldId);
    return it == levels.end() || it->second.empty() ? -1 : it->second.rbegin()->first;
}

SavedProgress ReadProgressFile(const SaveStore& save, SaveFileNotes& notes) {
    SavedProgress saved;
    save.ini.open(save.file(kProgressFile), notes.sink());
    for (const std::string& section : save.ini.sections()) {
        if (std::optional<int> world = ParseWorldSection(section)) {
            saved.worlds[*world] = ReadState(save.ini, section, notes);
        } else if (std::optional<std::pair<int, int>> level = ParseLevelSection(section)) {
            saved.levels[level->first][level->second] = ReadState(save.ini, section, notes);
        } else if (!section.empty()) {
            // Near misses such as "level_3" land here too, so that they can be reported instead of
            // vanishing.
            saved.otherSections.push_back(section);
        }
    }
    save.ini.close();
    return saved;
}

void SaveGameProgress(const SaveStore& save) {
    // Returns before the file is opened, so a save without a tree leaves the stored progress
    // alone.
    if (save.progress == nullptr) {
        return;
    }
    // Only what the game knows is written: sections it did not take up are not kept.
    save.ini.openNew(save.file(kProgressFile));
    for (const WorldProgressRef& world : save.progress->worldsProgress) {
        save.ini.writeReal(WorldProgressSection(world->worldId), kStateKey, world->state);
        for (const auto& level : world->levelsProgress) {
            save.ini.writeReal(LevelProgressSection(world->worldId, level->levelId), kStateKey,
                               level->state);
        }
    }
    save.ini.close();
}

}  // namespace tessera
