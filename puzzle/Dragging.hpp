#pragma once

namespace tessera {

class Block;
class Entity;
class BlockSquare;
class Game;

// Pick-up of selectedBlock: sound, lifted depths, occupancy, and where the grab happened.
void OnBlockSelected(Game& game);
// Every frame while a block is held: follow the pointer, lifted and kept on the board.
void OnSelectedBlockUpdate(Game& game);
// Moves the block's logical tile to the cell under its origin unless that would cover a
// cell of another block.
void UpdateSquaresTilesPositions(Game& game, Block& block);
// Writes the cells every block covers: 0 for the held block, 1 for the others.
void UpdateBoardInfo(Game& game);
// Release of selectedBlock: snap into the silhouette or fly home.
void OnBlockReleased(Game& game);
int BlockFitsInSolutionArea(Game& game, const Block& block);
int IsSquareOnSolutionTile(Game& game, const BlockSquare& square);
void SnapBlockToGrid(Game& game, Block& block);
void PutBlockLogicBackOnStartPos(Game& game, Block& block);
// After a pause of the app: a held block is released where it is.
void GameRoom_OnResume(Game& game);

// The input rule of the game screen, run by its controller every frame; a pause of the app
// sets the controller's timer 3.
void UpdateBoardInput(Game& game, Entity& controller);

}  // namespace tessera
