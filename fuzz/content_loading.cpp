// The content loaders: any content files load as the game reads them, never stepping outside a
// grid, and every measure of what was read is whole.
//
// Input: levels.ini, then block_shapes.ini, world_selection_page_shapes.ini and
// full_screen_home_ads.ini.

#include "content/Content.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace tessera::fuzz {
namespace {

void CheckGrid(const Grid& grid, const std::string& what) {
    if (grid.columns() < 1 || grid.rows() < 1) {
        Fail(what + " has an empty grid");
    }
    // A measure of the whole grid never reaches past it.
    int width = GridFootprintWidth(grid, grid.columns(), grid.rows());
    int height = GridFootprintHeight(grid, grid.columns(), grid.rows());
    if (width > grid.columns() || height > grid.rows()) {
        Fail(what + " measures larger than its grid");
    }
}

void CheckShapes(const std::vector<ShapeRef>& shapes, const std::string& what) {
    for (const ShapeRef& shape : shapes) {
        if (shape != nullptr) {
            CheckGrid(shape->shape, what + " " + std::to_string(shape->shapeId));
        }
    }
}

void LoadLevelsOfWorld(Game& game, int worldId) {
    for (const LevelTransfer& level : LoadLevels(game, worldId)) {
        std::string what = "level " + std::to_string(worldId) + ":" + std::to_string(level.levelId);
        CheckGrid(level.solution, what);
        GetMinimalSolutionWidth_inTiles(level);
        for (const BlockRef& block : LoadBlocks(game, worldId, level.levelId)) {
            if (block == nullptr) {
                Fail(what + " has a null block");
            }
            GetMinimalBlockWidth_inTiles(*block);
            GetMinimalBlockHeight_inTiles(*block);
        }
    }
}

}  // namespace

void FuzzOneInput(const std::string& input) {
    const Scratch& scratch = Scratch::Get();
    PutParts(input, {scratch.data() / kLevelsFile, scratch.data() / kBlockShapesFile,
                     scratch.data() / kWorldShapesFile, scratch.data() / kHomeAdsFile});

    FuzzGame f;
    Game& game = f.game;
    LoadFullScreenHomeAds(game);
    game.g.blockShapes = LoadShapes(game);
    CheckShapes(game.g.blockShapes, "block shape");
    CheckShapes(LoadWorldSelectionPageShapes(game), "world shape");
    for (const WorldTransfer& world : LoadWorlds(game)) {
        LoadLevelsOfWorld(game, world.worldId);
    }
    // Lookups of what may or may not be there.
    for (int id : {-1, 0, 1, 1000}) {
        GetWorldTransferObj(game, id);
        GetLevelTransferObj(game, 0, id);
        GetShapeTransferObj(game, id);
    }
}

}  // namespace tessera::fuzz
