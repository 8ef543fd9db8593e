/*
 * Turns pointer input into a block drag on the puzzle board. UpdateBoardInput drives the cycle: it
 * first moves a held block, then either offers a select event to the block under the pointer or,
 * with the pointer up, releases the held one. A block has both a pixel position and a logical
 * tile, and the two can part during a drag because the tile stays behind when a cell is occupied.
 * The release is decided from the logical tiles alone.
 */
#include "puzzle/Dragging.hpp"

#include <algorithm>
#include <cmath>

#include "content/Content.hpp"
#include "core/PlaySound.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/Stripe.hpp"

namespace tessera {

namespace {

Block* SelectedBlock(Game& game) {
    return game.rt.get<Block>(game.g.selectedBlock);
}

// Given a low limit, a wanted value and a high limit it acts as a clamp: Median(125, 400, 375) is
// max(125, min(400, 375)) = 375.
double Median(double a, double b, double c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

void InvokeStripe(Game& game, BlocksAreaStripe::UserEvents event) {
    if (BlocksAreaStripe* stripe = game.rt.first<BlocksAreaStripe>()) {
        stripe->userEvent(event);
    }
}

// The square the pointer takes: the topmost one whose block can be picked up, else the
// topmost one (whose block's gate then refuses).
BlockSquare* SquareUnderPointer(Game& game, double px, double py) {
    BlockSquare* top = nullptr;
    BlockSquare* topFree = nullptr;
    for (BlockSquare* s : game.rt.all<BlockSquare>()) {
        if (!s->containsPoint(px, py)) {
            continue;
        }
        // Lower depth is drawn on top; among equals the later one is drawn last.
        if (top == nullptr || s->depth <= top->depth) {
            top = s;
        }
        Block* b = game.rt.get<Block>(s->containingBlockId);
        bool free = b != nullptr && b->isSelected == 0 && b->isMovingToStartPos == 0;
        if (free && (topFree == nullptr || s->depth <= topFree->depth)) {
            topFree = s;
        }
    }
    return topFree != nullptr ? topFree : top;
}

}  // namespace

void OnBlockSelected(Game& game) {
    Block* block = SelectedBlock(game);
    if (block == nullptr) {
        return;
    }
    PlaySound(game, Sound::BlockPickedUp);
    block->setDepths(true);
    // isSelected has to be 1 by now: UpdateBoardInfo then writes 0 over this block's cells, and
    // otherwise the drag would be stopped by the cells the block itself lies on.
    UpdateBoardInfo(game);
    const InputState& in = game.rt.input();
    block->mouseXClickPos = in.x;
    block->mouseYClickPos = in.y;
    block->blockXPosOnSelect = block->x;
    block->blockYPosOnSelect = block->y;
}

void OnSelectedBlockUpdate(Game& game) {
    Block* block = SelectedBlock(game);
    if (block == nullptr) {
        return;
    }
    const Globals& g = game.g;
    const InputState& in = game.rt.input();
    double dx = in.x - block->mouseXClickPos;
    double dy = in.y - block->mouseYClickPos;
    // The limits are centres of the origin tile. With a board from 100 to 500, tiles of 50 and a
    // block 3 tiles wide, x stays within 125 to 375, where the last square ends exactly at 500.
    double x =
        Median(g.BoardTopLeftCorner_X + g.TileWidth / 2, block->blockXPosOnSelect + dx,
               g.BoardBottomDownCorner_X - block->widthInTiles * g.TileWidth + g.TileWidth / 2);
    // The lift is added before clamping, so it cannot push the block over the board's edge.
    double y =
        Median(g.BoardTopLeftCorner_Y + g.TileHeight / 2,
               block->blockYPosOnSelect + dy + g.SelectedBlock_yTranslation,
               g.BoardBottomDownCorner_Y - block->heightInTiles * g.TileHeight + g.TileHeight / 2);
    block->x = x;
    block->y = y;
    block->moveParts();
    UpdateSquaresTilesPositions(game, *block);
}

void UpdateSquaresTilesPositions(Game& game, Block& block) {
    const Globals& g = game.g;
    if (!g.boardInfo) {
        return;
    }
    // The floor matters left of or above the board: with the corner at 100 and tiles of 50, x = 95
    // gives -1, where a cast alone would give 0.
    int cx = static_cast<int>(std::floor((block.x - g.BoardTopLeftCorner_X) / g.TileWidth));
    int cy = static_cast<int>(std::floor((block.y - g.BoardTopLeftCorner_Y) / g.TileHeight));
    std::vector<BlockSquare*> squares;
    for (EntityId id : block.squares) {
        if (BlockSquare* s = game.rt.get<BlockSquare>(id)) {
            // Every cell is checked before any position is written, so a blocked move leaves the
            // whole block on its last accepted tile instead of half moved.
            if (g.boardInfo->at(cx + s->tileTranslationX, cy + s->tileTranslationY) == 1) {
                return;
            }
            squares.push_back(s);
        }
    }
    for (BlockSquare* s : squares) {
        s->tilePosX = cx + s->tileTranslationX;
        s->tilePosY = cy + s->tileTranslationY;
    }
    block.tilePosX = cx;
    block.tilePosY = cy;
}

void UpdateBoardInfo(Game& game) {
    Globals& g = game.g;
    if (!g.boardInfo) {
        return;
    }
    // This writes only the cells that blocks cover now. Cells a block has left keep their old
    // value, so they must be cleared before its tile position changes.
    for (EntityId id : g.blocksOnBoard) {
        Block* block = game.rt.get<Block>(id);
        if (block == nullptr || block->blockInfo == nullptr ||
            block->blockInfo->shapeInfo == nullptr) {
            continue;
        }
        const Grid& shape = block->blockInfo->shapeInfo->shape;
        for (int r = 0; r < block->heightInTiles; ++r) {
            for (int c = 0; c < block->widthInTiles; ++c) {
                // Empty cells of the shape's bounding box are left alone, since another block may
                // cover them.
                if (shape.at(c, r) == 1) {
                    g.boardInfo->set(block->tilePosX + c, block->tilePosY + r,
                                     block->isSelected == 1 ? 0 : 1);
                }
            }
        }
    }
}

int IsSquareOnSolutionTile(Game& game, const BlockSquare& square) {
    for (EntityId id : game.g.solutionTiles) {
        const SolutionTile* tile = game.rt.get<SolutionTile>(id);
        if (tile != nullptr && tile->tilePosX == square.tilePosX &&
            tile->tilePosY == square.tilePosY) {
            return 1;
        }
    }
    return 0;
}

// A block without squares gives 1, so callers for whom that matters test squares.empty() first.
int BlockFitsInSolutionArea(Game& game, const Block& block) {
    for (EntityId id : block.squares) {
        const BlockSquare* s = game.rt.get<BlockSquare>(id);
        if (s != nullptr && IsSquareOnSolutionTile(game, *s) == 0) {
            return 0;
        }
    }
    return 1;
}

void SnapBlockToGrid(Game& game, Block& block) {
    const Globals& g = game.g;
    block.x = TileCentreX(g, block.tilePosX);
    block.y = TileCentreY(g, block.tilePosY);
    for (std::size_t i = 0; i < block.squares.size(); ++i) {
        BlockSquare* s = game.rt.get<BlockSquare>(block.squares[i]);
        if (s == nullptr) {
            continue;
        }
        s->x = TileCentreX(g, s->tilePosX);
        s->y = TileCentreY(g, s->tilePosY);
        // Masks are paired with squares by index, so both lists must keep the same order.
        if (i < block.squaresMasks.size()) {
            if (BlockSquareMask* m = game.rt.get<BlockSquareMask>(block.squaresMasks[i])) {
                m->x = s->x;
                m->y = s->y;
            }
        }
    }
    for (EntityId id : block.borderElements) {
        if (BlockBorderElement* e = game.rt.get<BlockBorderElement>(id)) {
            e->x = block.x + e->translationX;
            e->y = block.y + e->translationY;
        }
    }
}

// Moves the logical tiles only, with no occupancy check; the drawn block stays where it is until
// the kFlyBack event.
void PutBlockLogicBackOnStartPos(Game& game, Block& block) {
    const Globals& g = game.g;
    int cx = static_cast<int>(std::floor((block.startPosX - g.BoardTopLeftCorner_X) / g.TileWidth));
    int cy =
        static_cast<int>(std::floor((block.startPosY - g.BoardTopLeftCorner_Y) / g.TileHeight));
    for (EntityId id : block.squares) {
        if (BlockSquare* s = game.rt.get<BlockSquare>(id)) {
            s->tilePosX = cx + s->tileTranslationX;
            s->tilePosY = cy + s->tileTranslationY;
        }
    }
    block.tilePosX = cx;
    block.tilePosY = cy;
}

void OnBlockReleased(Game& game) {
    Block* block = SelectedBlock(game);
    game.rt.log().write("block released");
    if (block == nullptr) {
        game.g.selectedBlock = kNoEntity;
        return;
    }
    if (BlockFitsInSolutionArea(game, *block) == 1) {
        SnapBlockToGrid(game, *block);
        block->setDepths(false);
        UpdateBoardInfo(game);
        PlaySound(game, Sound::BlockPlaced);
        InvokeStripe(game, BlocksAreaStripe::kBlockPlaced);
        if (game.g.OneClickLevelSolve == 1) {
            OnLevelCompleted(game);
        }
    } else {
        PutBlockLogicBackOnStartPos(game, *block);
        UpdateBoardInfo(game);
        InvokeStripe(game, BlocksAreaStripe::kBlockReturned);
        PlaySound(game, Sound::BlockFliesHome);
        block->userEvent(Block::kFlyBack);
    }
    block->isSelected = 0;
    // Cleared last, because the stripe events above find their block through selectedBlock.
    game.g.selectedBlock = kNoEntity;
}

void GameRoom_OnResume(Game& game) {
    game.rt.log().write("GameRoom - on resume");
    if (game.g.selectedBlock != kNoEntity) {
        OnBlockReleased(game);
    }
}

void UpdateBoardInput(Game& game, Entity& controller) {
    Globals& g = game.g;
    const InputState& in = game.rt.input();
    // Runs before the release test below, so a release is judged at this frame's pointer position.
    if (g.selectedBlock != kNoEntity) {
        OnSelectedBlockUpdate(game);
    }
    if (in.paused) {
        controller.setTimerSeconds(LevelController::kResume, 0.1);
    }
    if (in.down) {
        if (BlockSquare* square = SquareUnderPointer(game, in.x, in.y)) {
            if (Block* block = game.rt.get<Block>(square->containingBlockId)) {
                // Sent on each frame the pointer is down, even while a block is held, so the
                // block's handler has to cope with repeats.
                block->userEvent(Block::kSelect);
            }
        }
    } else if (g.selectedBlock != kNoEntity) {
        OnBlockReleased(game);
    }
}

}  // namespace tessera
