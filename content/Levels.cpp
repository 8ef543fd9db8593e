/*
 * Counts, lists and looks up worlds and levels by testing which sections the level file has. A
 * world exists when its level 0 does. The counts stop at the first missing id and the loaders rely
 * on them, while the lookups test the requested id directly. With worlds 0 and 2, CountWorlds
 * gives 1, but world 2 can still be looked up.
 */
#include "content/Content.hpp"
#include "content/LevelReading.hpp"
#include "content/SectionNames.hpp"
#include "core/ContentFiles.hpp"

namespace tessera {

namespace {

const ContentFile& LevelFile(const ContentSource& content) {
    return content.files.file(kLevelsFile);
}

}  // namespace

int CountWorlds(const ContentFile& levelFile) {
    int count = 0;
    // Each step is a name lookup, so no level is decoded and no problem reported while counting.
    while (levelFile.has(LevelSection(count, 0))) {
        ++count;
    }
    return count;
}

int CountLevels(const ContentFile& levelFile, int worldId) {
    int count = 0;
    while (levelFile.has(LevelSection(worldId, count))) {
        ++count;
    }
    return count;
}

std::vector<WorldTransfer> LoadWorlds(const ContentSource& content) {
    std::vector<WorldTransfer> worlds;
    int count = CountWorlds(LevelFile(content));
    for (int id = 0; id < count; ++id) {
        worlds.push_back(ReadWorld(content, id));
    }
    return worlds;
}

std::vector<LevelTransfer> LoadLevels(const ContentSource& content, int worldId) {
    std::vector<LevelTransfer> levels;
    int count = CountLevels(LevelFile(content), worldId);
    for (int id = 0; id < count; ++id) {
        levels.push_back(ReadLevel(content, worldId, id));
    }
    return levels;
}

std::optional<WorldTransfer> GetWorldTransferObj(const ContentSource& content, int worldId) {
    if (!LevelFile(content).has(LevelSection(worldId, 0))) {
        return std::nullopt;
    }
    return ReadWorld(content, worldId);
}

std::optional<LevelTransfer> GetLevelTransferObj(const ContentSource& content, int worldId,
                                                 int levelId) {
    // The world is tested first, so level 2 of world 3 is nothing when world 3 has no level 0.
    // This test reads the world, so a bad colour in its level 0 may be reported here too.
    if (!GetWorldTransferObj(content, worldId) ||
        !LevelFile(content).has(LevelSection(worldId, levelId))) {
        return std::nullopt;
    }
    return ReadLevel(content, worldId, levelId);
}

}  // namespace tessera
