/*
 * Lays out the game screen for one level and creates what stands on it. CreateLevel drives the
 * steps, which pass their results on through Globals: the board's size and corner come first, the
 * silhouette's margin follows from them, and the tile-centre functions turn both into positions
 * for whatever is spawned. The level is checked against the board before its tiles and blocks are
 * created; a failure leads through AbandonLevel to GameRoom_Close. Input stays closed until a
 * timer armed at the end of a successful build.
 */
#include "puzzle/Board.hpp"

#include <algorithm>
#include <cmath>

#include "content/Content.hpp"
#include "core/RoomDimensions.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/DragFeedback.hpp"
#include "puzzle/GameButtons.hpp"
#include "puzzle/Layout.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/LevelFit.hpp"
#include "puzzle/Stripe.hpp"
#include "puzzle/WhereAmI.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

void SolutionTile::describe(FieldWriter& w) const {
    w.field("tilePosX", tilePosX);
    w.field("tilePosY", tilePosY);
}

// With the board's left edge at 40 and tiles 50 wide, column 2 is centred at 40 + 100 + 25 = 165.
double TileCentreX(const Globals& g, int column) {
    return g.BoardTopLeftCorner_X + column * g.TileWidth + g.TileWidth / 2;
}

double TileCentreY(const Globals& g, int row) {
    return g.BoardTopLeftCorner_Y + row * g.TileHeight + g.TileHeight / 2;
}

Color WorldGameColor(Game& game, int worldId) {
    const std::vector<Color>& colors = game.g.GameRoomColors;
    if (worldId >= 0 && worldId < static_cast<int>(colors.size())) {
        return colors[static_cast<std::size_t>(worldId)];
    }
    game.logOnce("World " + std::to_string(worldId) +
                 " has no game colour; the game screen uses the menus' background colour");
    return game.g.NonGameRoomBackgroundColor;
}

void ComputeBoardPositionAndDimensions(Game& game, const LevelTransfer& level) {
    Globals& g = game.g;
    const View& main = game.rt.view(0);
    double portWidth = main.port.right - main.port.left;
    double portHeight = main.port.bottom - main.port.top;
    int minW = GetMinimalSolutionWidth_inTiles(level);
    int w = static_cast<int>(std::floor(portWidth / g.TileWidth));
    // The spare columns must be even to split equally on both sides. For example, a port 750 wide
    // with 50-wide tiles holds 15; a silhouette 4 wide leaves 11, so w drops to 14. A margin of 1
    // gives a board of 12 starting at x = 75, with 4 free columns on each side.
    if ((w - minW) % 2 != 0) {
        w -= 1;
    }
    g.Board_WidthInTiles = w - 2 * g.BoardLeftRightMarginInTiles;
    g.Board_HeightInTiles = static_cast<int>(
        std::floor((portHeight - g.BoardBottomMargin - g.BoardTopMargin) / g.TileHeight));
    g.BoardTopLeftCorner_X = (portWidth - g.Board_WidthInTiles * g.TileWidth) / 2;
    g.BoardBottomDownCorner_X = g.BoardTopLeftCorner_X + g.Board_WidthInTiles * g.TileWidth;
    g.BoardBottomDownCorner_Y = portHeight - g.BoardBottomMargin;
    // The board is anchored at the bottom margin, so height that doesn't fill a whole tile ends up
    // above it. With 820 available and 50-high tiles, 16 rows take 800 and the other 20 add to the
    // top margin.
    g.BoardTopLeftCorner_Y = g.BoardBottomDownCorner_Y - g.Board_HeightInTiles * g.TileHeight;
}

void PositionBoardBackgroundFrame(Game& game) {
    const Globals& g = game.g;
    BackgroundLayer& layer = game.rt.backgroundLayer();
    layer.visible = true;
    layer.sprite = game.art.boardFrame;
    layer.x = g.BoardTopLeftCorner_X;
    layer.y = g.BoardTopLeftCorner_Y;
    // A port narrower than the margins gives a negative tile count, which is drawn as an empty
    // frame.
    layer.width = std::max(0, g.Board_WidthInTiles) * g.TileWidth;
    layer.height = std::max(0, g.Board_HeightInTiles) * g.TileHeight;
}

// Column and row are board tiles, with the silhouette's margins already added.
void SpawnSolutionTile(Game& game, int column, int row) {
    Globals& g = game.g;
    SolutionTile& tile = game.rt.create<SolutionTile>(TileCentreX(g, column), TileCentreY(g, row));
    tile.tilePosX = column;
    tile.tilePosY = row;
    tile.frameIndex = g.currentWorldId;
    tile.frameSpeed = 0;
    tile.depth = kBoardDepth;
    g.solutionTiles.push_back(tile.id());
}

double GetHighestBlockSquarePosY(Game& game) {
    // y grows downwards, so the highest square is the one with the smallest y.
    double highest = 10000;
    for (const BlockSquare* square : game.rt.all<BlockSquare>()) {
        if (square->y < highest) {
            highest = square->y;
        }
    }
    return highest;
}

namespace {

void SpawnSilhouette(Game& game, const LevelTransfer& level) {
    Globals& g = game.g;
    for (int yy = 0; yy < level.solutionHeight; ++yy) {
        for (int xx = 0; xx < level.solutionWidth; ++xx) {
            if (level.solution.at(xx, yy) == 1) {
                SpawnSolutionTile(game, xx + g.solutionLeftMarginInTiles,
                                  yy + g.SolutionTopMargin_inTiles);
            }
        }
    }
}

// A level that cannot be read, or cannot fit the board, leaves an empty board and goes back to
// the level selection.
void AbandonLevel(Game& game, int worldId, int levelId, const std::string& why) {
    game.rt.log().write("CreateLevel: level " + std::to_string(worldId) + ":" +
                        std::to_string(levelId) + " " + why + "; back to the level selection");
    game.rt.backgroundLayer().visible = false;
    game.rt.setBackgroundColor(WorldGameColor(game, worldId));
    GameRoom_Close(game);
}

}  // namespace

void CreateLevel(Game& game, int worldId, int levelId) {
    Globals& g = game.g;
    // Input is closed while the level is built and opens through the controller's timer at the
    // end.
    g.steeringEnabled = 0;
    ComputeRoomDimensions(game, g.DisplayWidth, g.DisplayHeight);
    // Both lists are filled again by the spawning below; old ids must not mix with the new ones.
    g.solutionTiles.clear();
    g.blocksOnBoard.clear();
    std::optional<LevelTransfer> level = GetLevelTransferObj(game, worldId, levelId);
    if (!level) {
        AbandonLevel(game, worldId, levelId, "cannot be read from the level file");
        return;
    }
    g.currentLevelColor = level->color ? level->color : WorldGameColor(game, worldId);
    ComputeBoardPositionAndDimensions(game, *level);
    // The division is exact because ComputeBoardPositionAndDimensions made the difference even.
    g.solutionLeftMarginInTiles =
        (g.Board_WidthInTiles - GetMinimalSolutionWidth_inTiles(*level)) / 2;
    // Whether the level fits is settled from its records before any of it is created.
    std::string misfit = SilhouetteMisfit(game, *level);
    // The first reason found is kept and the later checks are skipped, so the blocks are loaded
    // only after the silhouette and the block count have passed.
    if (misfit.empty()) {
        misfit = BlockCountMisfit(game, worldId, levelId);
    }
    std::vector<BlockRef> blocks;
    if (misfit.empty()) {
        blocks = LoadBlocks(game, worldId, levelId);
        misfit = BlockSizeMisfit(game, blocks);
    }
    if (!misfit.empty()) {
        AbandonLevel(game, worldId, levelId, "cannot be built: " + misfit);
        return;
    }
    PositionBoardBackgroundFrame(game);
    game.rt.setBackgroundColor(WorldGameColor(game, worldId));
    SpawnSilhouette(game, *level);
    SpawnBlocksOnBoard(game, blocks);
    blocks.clear();  // the blocks keep their records
    const SpriteInfo* square = game.rt.assets().sprite(game.art.blockSquare);
    double halfSquare = square != nullptr ? square->height / 2.0 : g.TileHeight / 2;
    // Has to follow SpawnBlocksOnBoard, since it measures the squares. A highest centre at 600
    // with a sprite 50 high and a distance of 10 puts the stripe at 565.
    game.rt.create<BlocksAreaStripe>(
        0, GetHighestBlockSquarePosY(game) - halfSquare - g.StripeDistanceFromBlocksArea);
    if (g.ShowBackButton == 1) {
        game.rt.create<GameRoom_BackButton>(g.BackButton_PosX, g.BackButton_PosY);
    }
    PlaceGameButtons(game);
    PlaceLevelLabel(game);
    PlaceDragFeedback(game);
    // Without a controller no timer is armed here, and steering stays off.
    if (LevelController* controller = game.rt.first<LevelController>()) {
        controller->setTimerSeconds(LevelController::kSteeringOn, g.BannerAdsShowDelay);
    }
}

}  // namespace tessera
