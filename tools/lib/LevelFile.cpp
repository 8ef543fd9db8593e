/*
 * Reads the level file into FileWorld, FileLevel and FileBlock values and explains which of its
 * sections are left out. ReadLevelFile probes section names from 0 upwards and stops at each first
 * gap, so an index in a vector equals the id in the file. UnreachedSections relies on that: it
 * rebuilds the names that were read from the vectors, compares them with the raw names from
 * SectionNamesInFile, and works out a reason for the rest. SilhouetteOf turns a level's digits
 * into tiles once they pass its checks.
 */
#include "tools/lib/LevelFile.hpp"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/SectionNames.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"

namespace tessera::tools {

namespace {

// Strips one pair of quotes at most. The length check keeps a text that is a single quote
// character from counting as both its own opening and closing quote.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<int> WholeNumber(const IniStorage& ini, const std::string& section,
                               const std::string& key) {
    if (!ini.keyExists(section, key)) {
        return std::nullopt;
    }
    double value = 0;
    // Fractions fail the floor comparison, as NaN does, since it equals nothing. The 1e9 bound
    // also stops infinity and keeps the cast to int within range.
    if (!IniStorage::ParseNumber(Unquoted(ini.readString(section, key, "")), &value) ||
        value != std::floor(value) || std::abs(value) > 1e9) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<Color> ColourOf(const IniStorage& ini, const std::string& section) {
    int parts[3] = {0, 0, 0};
    const char* keys[3] = {"color_r", "color_g", "color_b"};
    for (int i = 0; i < 3; ++i) {
        std::optional<int> value = WholeNumber(ini, section, keys[i]);
        // One missing or out-of-range channel drops the whole colour, so a caller never sees a
        // half-read one.
        if (!value || *value < 0 || *value > 255) {
            return std::nullopt;
        }
        parts[i] = *value;
    }
    return Color{parts[0], parts[1], parts[2]};
}

FileLevel ReadLevel(const IniStorage& ini, int world, int level) {
    std::string section = LevelSection(world, level);
    FileLevel out;
    out.worldId = world;
    out.levelId = level;
    out.solutionWidth = WholeNumber(ini, section, "solutionWidth");
    out.solution = Unquoted(ini.readString(section, "solution", ""));
    out.colour = ColourOf(ini, section);
    out.name = Unquoted(ini.readString(section, "name", ""));
    // Block ids must run without a gap: with blocks 0, 1 and 3 in the file, the loop ends at 2 and
    // block 3 is not read. A block with unusable values is still added, which keeps index and id
    // equal.
    for (int block = 0; ini.sectionExists(BlockSection(world, level, block)); ++block) {
        std::string name = BlockSection(world, level, block);
        out.blocks.push_back(FileBlock{WholeNumber(ini, name, "shape_id"), ColourOf(ini, name)});
    }
    return out;
}

// Decimal ids without leading zeros after the prefix, joined by underscores, as the game names
// its sections; nothing when the name is not of that form.
std::optional<std::vector<int>> SectionIds(const std::string& name, const std::string& prefix,
                                           size_t count) {
    if (name.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    std::vector<int> ids;
    std::istringstream parts(name.substr(prefix.size()));
    std::string part;
    while (std::getline(parts, part, '_')) {
        // At most six digits, so std::stoi cannot overflow and throw. Leading zeros are refused
        // because "01" and "1" would give the same number for two different section names.
        bool decimal = !part.empty() && part.size() <= 6 &&
                       part.find_first_not_of("0123456789") == std::string::npos &&
                       (part == "0" || part[0] != '0');
        if (!decimal) {
            return std::nullopt;
        }
        ids.push_back(std::stoi(part));
    }
    // std::getline yields no empty part after a final underscore, so "level_1_2_" would otherwise
    // pass as the two ids 1 and 2.
    bool trailing = !name.empty() && name.back() == '_';
    return ids.size() == count && !trailing ? std::optional<std::vector<int>>(ids) : std::nullopt;
}

std::string Bracketed(const std::string& name) {
    return "[" + name + "]";
}

// Why the game never reads the section of a level or block that ReadLevelFile did not reach.
std::string WhyUnreached(const std::string& name, const std::vector<FileWorld>& worlds) {
    int worldCount = static_cast<int>(worlds.size());
    auto levelsOf = [&](int w) {
        return static_cast<int>(worlds[static_cast<size_t>(w)].levels.size());
    };
    if (auto ids = SectionIds(name, "level_", 2)) {
        int w = (*ids)[0];
        // Must come before levelsOf(w), which indexes `worlds` unchecked. With three worlds read,
        // a section of world 5 is explained by the missing first level of world 3.
        if (w >= worldCount) {
            return "there is no " + Bracketed(LevelSection(worldCount, 0)) +
                   ", where the worlds stop";
        }
        return "there is no " + Bracketed(LevelSection(w, levelsOf(w))) + ", where world " +
               std::to_string(w) + "'s levels stop";
    }
    if (auto ids = SectionIds(name, "block_", 3)) {
        int w = (*ids)[0];
        int l = (*ids)[1];
        // The order of the two tests matters: levelsOf(w) runs only once w is known to be in
        // range.
        if (w >= worldCount || l >= levelsOf(w)) {
            return "the game has no world " + std::to_string(w) + " level " + std::to_string(l);
        }
        int blocks = static_cast<int>(
            worlds[static_cast<size_t>(w)].levels[static_cast<size_t>(l)].blocks.size());
        return "it follows a gap in the block ids of world " + std::to_string(w) + " level " +
               std::to_string(l) + ": there is no " + Bracketed(BlockSection(w, l, blocks)) +
               ", where the game stops reading its blocks";
    }
    return "no loader reads a section of that name";
}

}  // namespace

std::vector<std::string> SectionNamesInFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(" \t\r");
        size_t e = line.find_last_not_of(" \t\r");
        // Needs at least one character between the brackets, so "[]" is skipped. Spaces, tabs and
        // the carriage return of Windows line ends are already outside b and e.
        if (b != std::string::npos && e > b + 1 && line[b] == '[' && line[e] == ']') {
            names.push_back(line.substr(b + 1, e - b - 1));
        }
    }
    return names;
}

std::vector<std::string> UnreachedSections(const std::vector<std::string>& sectionNames,
                                           const std::vector<FileWorld>& worlds) {
    std::set<std::string> reached;
    for (const FileWorld& world : worlds) {
        for (const FileLevel& level : world.levels) {
            reached.insert(LevelSection(world.worldId, level.levelId));
            for (size_t b = 0; b < level.blocks.size(); ++b) {
                reached.insert(BlockSection(world.worldId, level.levelId, static_cast<int>(b)));
            }
        }
    }
    std::map<std::string, int> times;
    std::vector<std::string> problems;
    for (const std::string& name : sectionNames) {
        // Testing for exactly 2 reports a repeated name once, even if it comes three or more
        // times. The test for 1 below likewise gives an unreached name a single report.
        if (++times[name] == 2) {
            problems.push_back(Bracketed(name) +
                               " is given more than once: the game reads one section of it");
        }
        if (times[name] == 1 && reached.count(name) == 0) {
            problems.push_back(Bracketed(name) + " is never read: " + WhyUnreached(name, worlds));
        }
    }
    return problems;
}

std::vector<FileWorld> ReadLevelFile(const std::string& path) {
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    IniStorage ini(log);
    ini.open(path);
    std::vector<FileWorld> worlds;
    // A world exists when its level 0 does, so each world added here has at least one level.
    for (int world = 0; ini.sectionExists(LevelSection(world, 0)); ++world) {
        FileWorld w{world, {}};
        for (int level = 0; ini.sectionExists(LevelSection(world, level)); ++level) {
            w.levels.push_back(ReadLevel(ini, world, level));
        }
        worlds.push_back(std::move(w));
    }
    ini.close();
    return worlds;
}

std::optional<Polyomino> SilhouetteOf(const FileLevel& level, std::string* problem) {
    if (!level.solutionWidth || *level.solutionWidth < 1) {
        *problem = "solutionWidth is missing or not a whole number above 0";
        return std::nullopt;
    }
    int width = *level.solutionWidth;
    const std::string& digits = level.solution;
    if (digits.empty() || digits.find_first_not_of("01") != std::string::npos) {
        *problem = "solution is missing or has a character that is not 0 or 1";
        return std::nullopt;
    }
    // The width is known to be at least 1 here, so the remainder never divides by zero.
    if (digits.size() % static_cast<size_t>(width) != 0) {
        *problem = "solution has " + std::to_string(digits.size()) +
                   " digits, not a multiple of its width " + std::to_string(width);
        return std::nullopt;
    }
    std::vector<Cell> cells;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] == '1') {
            // Digits run row by row: with width 5, digit 7 is column 2 of row 1.
            cells.push_back(Cell{static_cast<int>(k % width), static_cast<int>(k / width)});
        }
    }
    if (cells.empty()) {
        *problem = "the silhouette has no tiles";
        return std::nullopt;
    }
    return Polyomino(std::move(cells));
}

}  // namespace tessera::tools
