#include "tools/lib/LevelFile.hpp"

#include <cmath>

#include "content/SectionNames.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"

namespace tessera::tools {

namespace {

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
    for (int block = 0; ini.sectionExists(BlockSection(world, level, block)); ++block) {
        std::string name = BlockSection(world, level, block);
        out.blocks.push_back(FileBlock{WholeNumber(ini, name, "shape_id"), ColourOf(ini, name)});
    }
    return out;
}

}  // namespace

std::vector<FileWorld> ReadLevelFile(const std::string& path) {
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    IniStorage ini(log);
    ini.open(path);
    std::vector<FileWorld> worlds;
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
    if (digits.size() % static_cast<size_t>(width) != 0) {
        *problem = "solution has " + std::to_string(digits.size()) +
                   " digits, not a multiple of its width " + std::to_string(width);
        return std::nullopt;
    }
    std::vector<Cell> cells;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] == '1') {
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
