#include "puzzle/DragFeedback.hpp"

#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Dragging.hpp"
#include "runtime/DrawContext.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// Below the held block's squares (1), above the masks of blocks at rest (2).
constexpr double kFeedbackDepth = 1.5;

}  // namespace

void HeldBlockFeedback::describe(FieldWriter& w) const {
    w.field("heldBlock", heldBlock);
    w.field("ghostTilePosX", ghostTilePosX);
    w.field("ghostTilePosY", ghostTilePosY);
}

void HeldBlockFeedback::onCreate() {
    depth = kFeedbackDepth;
}

// The block's logical place follows it while it is held, so a release would snap it there
// exactly when every square's logical cell is a silhouette tile.
void HeldBlockFeedback::onStep() {
    heldBlock = g().selectedBlock;
    ghostTilePosX = -1;
    ghostTilePosY = -1;
    const Block* block = rt().get<Block>(heldBlock);
    if (block == nullptr || block->squares.empty()) {
        return;
    }
    if (BlockFitsInSolutionArea(game(), *block) == 1) {
        ghostTilePosX = block->tilePosX;
        ghostTilePosY = block->tilePosY;
    }
}

void HeldBlockFeedback::onDraw(DrawContext& dc) {
    const Block* block = rt().get<Block>(heldBlock);
    if (block == nullptr || block->isSelected != 1) {
        return;
    }
    if (ghostTilePosX >= 0) {
        drawGhost(dc, *block);
    }
    drawShadow(dc, *block);
}

void HeldBlockFeedback::drawShadow(DrawContext& dc, const Block& block) const {
    for (EntityId id : block.squares) {
        if (const BlockSquare* s = rt().get<BlockSquare>(id)) {
            dc.drawSprite(art().blockShadow, 0, s->x + ShadowOffsetX, s->y + ShadowOffsetY);
        }
    }
}

// The block's own squares, faint, and its outline, on the cells it would take.
void HeldBlockFeedback::drawGhost(DrawContext& dc, const Block& block) const {
    double originX = TileCentreX(g(), ghostTilePosX);
    double originY = TileCentreY(g(), ghostTilePosY);
    for (EntityId id : block.squares) {
        if (const BlockSquare* s = rt().get<BlockSquare>(id)) {
            dc.drawSpriteExt(art().blockSquare, 0, originX + s->translationX,
                             originY + s->translationY, 1, 1, s->blend, GhostAlpha);
        }
    }
    for (EntityId id : block.borderElements) {
        if (const BlockBorderElement* e = rt().get<BlockBorderElement>(id)) {
            dc.drawSpriteExt(art().blockBorder, e->currentFrame(), originX + e->translationX,
                             originY + e->translationY, 1, 1, kWhite, GhostOutlineAlpha);
        }
    }
}

void PlaceDragFeedback(Game& game) {
    game.rt.create<HeldBlockFeedback>(0, 0);
}

}  // namespace tessera
