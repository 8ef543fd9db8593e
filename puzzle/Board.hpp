#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/Records.hpp"

namespace tessera {

// The silhouette and the stripe lie under every block, resting or held.
inline constexpr double kBoardDepth = 10;

// One tile of the level's target silhouette. Its frame is the world id.
class SolutionTile : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::SolutionTile;
    static constexpr const char* kTypeName = "SolutionTile";

    int tilePosX = 0;
    int tilePosY = 0;

    void describe(FieldWriter& w) const override;
};

// Builds the level that currentWorldId and currentLevelId name: view, board, colours, board
// frame, silhouette, blocks, stripe, back button, and the moment input opens.
void CreateLevel(Game& game, int worldId, int levelId);

// Sizes the board to the main view's port and the silhouette's occupied width, so that the
// silhouette is centred on whole tiles.
void ComputeBoardPositionAndDimensions(Game& game, const LevelTransfer& level);

// Places the board frame (the screen's second background layer) on the board.
void PositionBoardBackgroundFrame(Game& game);

void SpawnSolutionTile(Game& game, int column, int row);

// The smallest y of all block squares on the screen, or 10000 when there is none.
double GetHighestBlockSquarePosY(Game& game);

// The view position of the centre of the board tile at (column, row).
double TileCentreX(const Globals& g, int column);
double TileCentreY(const Globals& g, int row);

// The game screen's background colour for a world; worlds beyond the table get the menus'.
Color WorldGameColor(Game& game, int worldId);

}  // namespace tessera
