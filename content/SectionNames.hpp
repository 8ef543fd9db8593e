#pragma once

#include <string>

namespace tessera {

// Section names of the content files: a fixed prefix and decimal ids joined by underscores.
inline std::string LevelSection(int worldId, int levelId) {
    return "level_" + std::to_string(worldId) + "_" + std::to_string(levelId);
}
inline std::string BlockSection(int worldId, int levelId, int blockId) {
    return "block_" + std::to_string(worldId) + "_" + std::to_string(levelId) + "_" +
           std::to_string(blockId);
}
inline std::string ShapeSection(int shapeId) {
    return "block_" + std::to_string(shapeId);
}
inline std::string WorldShapeSection(int worldId) {
    return "world_" + std::to_string(worldId);
}
inline std::string HomeAdSection(int adId) {
    return "full_screen_home_ad_" + std::to_string(adId);
}

}  // namespace tessera
