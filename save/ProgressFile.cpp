#include "save/ProgressFile.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "runtime/IniStorage.hpp"
#include "save/Progress.hpp"
#include "save/SaveFileNotes.hpp"
#include "startup/Game.hpp"

namespace tessera {

namespace {

constexpr const char* kStateKey = "state";

int ReadState(const IniStorage& ini, const std::string& section, SaveFileNotes& notes) {
    std::optional<double> value = ReadSavedNumber(ini, section, kStateKey, notes);
    if (!value) {
        return kLocked;
    }
    double inRange = std::clamp(std::floor(*value), double{kLocked}, double{kSolved});
    int state = static_cast<int>(inRange);
    if (inRange != *value) {
        notes.add("[" + section + "] state " + IniStorage::FormatNumber(*value) + " read as " +
                  std::to_string(state));
    }
    return state;
}

WorldProgressRef ReadWorld(const IniStorage& ini, int worldId, SaveFileNotes& notes) {
    auto world = std::make_shared<WorldProgressTransfer>();
    world->worldId = worldId;
    world->state = ReadState(ini, WorldProgressSection(worldId), notes);
    for (int levelId = 0; ini.sectionExists(LevelProgressSection(worldId, levelId)); ++levelId) {
        auto level = std::make_shared<LevelProgressTransfer>();
        level->levelId = levelId;
        level->state = ReadState(ini, LevelProgressSection(worldId, levelId), notes);
        world->levelsProgress.push_back(std::move(level));
    }
    return world;
}

}  // namespace

std::string WorldProgressSection(int worldId) {
    return "world_" + std::to_string(worldId);
}

std::string LevelProgressSection(int worldId, int levelId) {
    return "level_" + std::to_string(worldId) + "_" + std::to_string(levelId);
}

void ReadProgressFile(Game& game, GameProgressTransfer& progress, SaveFileNotes& notes) {
    game.ini.open(game.saveFile(kProgressFile));
    for (int worldId = 0; game.ini.sectionExists(WorldProgressSection(worldId)); ++worldId) {
        progress.worldsProgress.push_back(ReadWorld(game.ini, worldId, notes));
    }
    game.ini.close();
}

void SaveGameProgress(Game& game) {
    if (game.g.gameProgress == nullptr) {
        return;
    }
    game.ini.open(game.saveFile(kProgressFile));
    for (const WorldProgressRef& world : game.g.gameProgress->worldsProgress) {
        game.ini.writeReal(WorldProgressSection(world->worldId), kStateKey, world->state);
        for (const auto& level : world->levelsProgress) {
            game.ini.writeReal(LevelProgressSection(world->worldId, level->levelId), kStateKey,
                               level->state);
        }
    }
    game.ini.close();
}

}  // namespace tessera
