#pragma once

#include <memory>
#include <string>

#include "core/Grid.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// A block shape (or, for the world selection page, a world's shape).
struct ShapeTransfer {
    int shapeId = -1;
    Grid shape;  // 1 x 1 holding 0 until read
    int shapeSize = -1;
};
// Block records share the shape records of the start-up list.
using ShapeRef = std::shared_ptr<const ShapeTransfer>;

struct BlockTransfer {
    OptColor color;
    ShapeRef shapeInfo;  // null: the shape id named no shape
    int optimalTilePosX = -1;
    int optimalTilePosY = -1;
};
// The blocks on the game screen keep their records; the list that read them may go.
using BlockRef = std::shared_ptr<BlockTransfer>;

struct WorldTransfer {
    int worldId = -1;
    OptColor color;
};

struct LevelTransfer {
    int worldId = -1;
    int levelId = -1;
    int solutionWidth = -1;
    int solutionHeight = -1;
    Grid solution;
    OptColor color;
    std::string name;  // what the picture shows; empty when the level names nothing
};

struct FullScreenHomeAdTransfer {
    int adId = -1;
    std::string adName;
    std::string url_GooglePlay;
    std::string url_iTunes;
};

}  // namespace tessera
