/*
 * Builds a level's blocks and flies them home or to a hint's place. SpawnBlock creates the block
 * and, for each filled cell of its shape, a square, a mask and outline pieces; these are entities
 * of their own, tied to the block by id lists and stored offsets. User events start a flight, and
 * onStep watches the distance left and raises the arrival event. The parts don't follow by
 * themselves, so a flight ends correctly only if moveParts runs after the block's position
 * changes.
 */
#include "puzzle/Block.hpp"

#include "content/Content.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Dragging.hpp"
#include "puzzle/Hint.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// Blocks without a colour of their own are shown in a neutral grey.
constexpr Color kNoBlockColor{150, 150, 150};

// An id that no longer resolves to a Part is skipped, so the remaining parts still get moved.
template <class Part>
void PlacePart(Runtime& rt, EntityId id, double x, double y) {
    if (Part* p = rt.get<Part>(id)) {
        p->x = x + p->translationX;
        p->y = y + p->translationY;
    }
}

void SetDepth(Runtime& rt, EntityId id, double depth) {
    if (Entity* e = rt.find(id)) {
        e->depth = depth;
    }
}

}  // namespace

// SpawnCell derives the parts' depths from the block's, so the depth has to be in place before the
// parts are created.
void Block::onCreate() {
    frameSpeed = 0;
    depth = g().NominalSquareDepth;
}

void Block::moveParts() {
    for (EntityId id : squares) {
        PlacePart<BlockSquare>(rt(), id, x, y);
    }
    for (EntityId id : squaresMasks) {
        PlacePart<BlockSquareMask>(rt(), id, x, y);
    }
    for (EntityId id : borderElements) {
        PlacePart<BlockBorderElement>(rt(), id, x, y);
    }
}

// Lower depths lie in front. With a nominal depth N, a resting block uses N, N-1, N-2 and N-3 for
// itself, squares, outline and masks; a held one uses N-3 to N-6, so its squares cover the masks
// of resting blocks. The steps -1, -2 and -3 must match those in SpawnCell and SpawnBorderElement.
void Block::setDepths(bool lifted) {
    double base = g().NominalSquareDepth - (lifted ? 3 : 0);
    depth = base;
    for (EntityId id : squares) {
        SetDepth(rt(), id, base - 1);
    }
    for (EntityId id : borderElements) {
        SetDepth(rt(), id, base - 2);
    }
    for (EntityId id : squaresMasks) {
        SetDepth(rt(), id, base - 3);
    }
}

void Block::onStep() {
    // The hint flight is tested first and returns, so the test for arriving home can't run in the
    // same step.
    if (isMovingToHintPos == 1) {
        // The limit equals the flight speed: with 25 left at speed 30, another full move would
        // overshoot the target, so the block is snapped onto it instead.
        if (distanceToPoint(hintTargetX(), hintTargetY()) <= BackToStartPosMovementSpeed) {
            userEvent(kArriveAtHint);
        }
        moveParts();
        return;
    }
    if (isMovingToStartPos == 0) {
        return;
    }
    if (distanceToPoint(startPosX, startPosY) <= BackToStartPosMovementSpeed) {
        userEvent(kArrive);
    }
    // arrive() leaves the parts alone, so this call also brings them to the start position in the
    // step of arrival.
    moveParts();
}

void Block::onUserEvent(int n) {
    switch (n) {
        case kSelect:
            selectionGate();
            break;
        case kFlyBack:
            flyBack();
            break;
        case kArrive:
            arrive();
            break;
        case kFlyToHint:
            flyToHintPos();
            break;
        case kArriveAtHint:
            arriveAtHintPos();
            break;
        default:
            break;
    }
}

// A block can be picked up while input is open, it is neither held nor flying, and no other block
// is held. selectedBlock is shared by all blocks and is what keeps the selection single.
void Block::selectionGate() {
    Globals& gl = g();
    if (gl.steeringEnabled != 1 || isSelected != 0 || isMovingToStartPos != 0 ||
        isMovingToHintPos != 0 || gl.selectedBlock != kNoEntity) {
        return;
    }
    // Both marks are set before OnBlockSelected runs, so it already finds this block as the held
    // one.
    isSelected = 1;
    gl.selectedBlock = id();
    OnBlockSelected(game());
}

// The flag makes onStep watch for the arrival and selectionGate refuse the block meanwhile. The
// depth is left as it is until arrive() puts the block back to its resting depths.
void Block::flyBack() {
    isMovingToStartPos = 1;
    moveTowardsPoint(startPosX, startPosY, BackToStartPosMovementSpeed);
}

void Block::arrive() {
    // The motion is stopped before the position is set, so the block stays exactly on its start
    // point and no remainder of the last move is kept.
    stopMotion();
    x = startPosX;
    y = startPosY;
    isMovingToStartPos = 0;
    setDepths(false);
}

// Meaningful only once a hint has set the tile: the idle value -1 would give a point half a tile
// left of the board.
double Block::hintTargetX() const {
    return TileCentreX(g(), hintTargetTilePosX);
}

double Block::hintTargetY() const {
    return TileCentreY(g(), hintTargetTilePosY);
}

// The flight starts from wherever the block is, also half-way home; it flies lifted.
void Block::flyToHintPos() {
    // Without this, a block caught half-way home would keep the flag after landing at the hint's
    // place, and selectionGate would refuse it for as long as the flag stayed set.
    isMovingToStartPos = 0;
    isMovingToHintPos = 1;
    setDepths(true);
    moveTowardsPoint(hintTargetX(), hintTargetY(), BackToStartPosMovementSpeed);
}

// Unlike arrive(), this moves the parts itself, so that the squares already stand on their tiles
// when OnHintBlockArrived runs. The block is still at its lifted depths at that point.
void Block::arriveAtHintPos() {
    stopMotion();
    x = hintTargetX();
    y = hintTargetY();
    isMovingToHintPos = 0;
    moveParts();
    OnHintBlockArrived(game(), *this);
}

void Block::describe(FieldWriter& w) const {
    w.field("BackToStartPosMovementSpeed", BackToStartPosMovementSpeed);
    w.field("isSelected", isSelected);
    w.field("squares", squares);
    w.field("squaresMasks", squaresMasks);
    w.field("borderElements", borderElements);
    w.field("tilePosX", tilePosX);
    w.field("tilePosY", tilePosY);
    w.field("widthInTiles", widthInTiles);
    w.field("heightInTiles", heightInTiles);
    // A block without a record or shape is written as shape -1, and one without a record gets an
    // empty colour, so neither pointer is followed when null.
    w.field("shapeId", blockInfo && blockInfo->shapeInfo ? blockInfo->shapeInfo->shapeId : -1);
    w.field("color", blockInfo ? blockInfo->color : OptColor{});
    w.field("mouseXClickPos", mouseXClickPos);
    w.field("mouseYClickPos", mouseYClickPos);
    w.field("blockXPosOnSelect", blockXPosOnSelect);
    w.field("blockYPosOnSelect", blockYPosOnSelect);
    w.field("isMovingToStartPos", isMovingToStartPos);
    w.field("startPosX", startPosX);
    w.field("startPosY", startPosY);
    w.field("isMovingToHintPos", isMovingToHintPos);
    w.field("hintTargetTilePosX", hintTargetTilePosX);
    w.field("hintTargetTilePosY", hintTargetTilePosY);
}

void BlockSquare::describe(FieldWriter& w) const {
    w.field("containingBlockId", containingBlockId);
    w.field("tilePosX", tilePosX);
    w.field("tilePosY", tilePosY);
    w.field("translationX", translationX);
    w.field("translationY", translationY);
    w.field("tileTranslationX", tileTranslationX);
    w.field("tileTranslationY", tileTranslationY);
    w.field("levelCompletedAnimationTargetY", levelCompletedAnimationTargetY);
    w.field("blend", blend);
}

void BlockSquareMask::describe(FieldWriter& w) const {
    w.field("translationX", translationX);
    w.field("translationY", translationY);
    w.field("levelCompletedAnimationTargetY", levelCompletedAnimationTargetY);
}

void BlockBorderElement::describe(FieldWriter& w) const {
    w.field("translationX", translationX);
    w.field("translationY", translationY);
}

// The offset counts from the centre of the shape's cell (0, 0): with 40 by 40 tiles, column 2, row
// 1 gives (80, 40). The direction doubles as the sprite frame.
void SpawnBorderElement(Game& game, Block& block, int column, int row, int direction) {
    double tx = column * game.g.TileWidth;
    double ty = row * game.g.TileHeight;
    BlockBorderElement& e = game.rt.create<BlockBorderElement>(block.x + tx, block.y + ty);
    e.frameIndex = direction;
    e.translationX = tx;
    e.translationY = ty;
    e.depth = block.depth - 2;
    block.borderElements.push_back(e.id());
}

// Needs a block whose blockInfo and shapeInfo are set. Neighbours of edge cells lie outside the
// grid, for instance column -1, so this relies on Grid::at answering for them; any value but 1
// counts as open.
void SpawnBorderElements(Game& game, Block& block, int column, int row) {
    const Grid& shape = block.blockInfo->shapeInfo->shape;
    auto filled = [&](int dc, int dr) { return shape.at(column + dc, row + dr) == 1; };
    bool n = filled(0, -1);
    bool e = filled(1, 0);
    bool s = filled(0, 1);
    bool w = filled(-1, 0);
    struct Piece {
        bool wanted;
        int direction;
    };
    // A lone cell gets eight pieces, four edges and four outer corners. A cell with just a right
    // neighbour gets five: top, bottom and left edges and the two left outer corners. An inner
    // corner needs both adjoining sides filled, so it can't coincide with an outer one.
    const Piece pieces[] = {
        {!n, kBorderTop},
        {!e, kBorderRight},
        {!s, kBorderBottom},
        {!w, kBorderLeft},
        {!n && !w, kBorderOuterTopLeft},
        {!n && !e, kBorderOuterTopRight},
        {!s && !e, kBorderOuterBottomRight},
        {!s && !w, kBorderOuterBottomLeft},
        {n && w && !filled(-1, -1), kBorderInnerTopLeft},
        {n && e && !filled(1, -1), kBorderInnerTopRight},
        {s && e && !filled(1, 1), kBorderInnerBottomRight},
        {s && w && !filled(-1, 1), kBorderInnerBottomLeft},
    };
    for (const Piece& p : pieces) {
        if (p.wanted) {
            SpawnBorderElement(game, block, column, row, p.direction);
        }
    }
}

namespace {

// Reads the block's position, depth, tile and record, so SpawnBlock fills these in first. The
// parts are created at their final places and need no moveParts afterwards.
void SpawnCell(Game& game, Block& block, int xx, int yy) {
    Globals& g = game.g;
    double tx = xx * g.TileWidth;
    double ty = yy * g.TileHeight;
    BlockSquare& square = game.rt.create<BlockSquare>(block.x + tx, block.y + ty);
    square.translationX = tx;
    square.translationY = ty;
    square.tilePosX = block.tilePosX + xx;
    square.tilePosY = block.tilePosY + yy;
    square.tileTranslationX = xx;
    square.tileTranslationY = yy;
    square.containingBlockId = block.id();
    square.blend = block.blockInfo->color.value_or(kNoBlockColor);
    square.depth = block.depth - 1;
    block.squares.push_back(square.id());
    BlockSquareMask& mask = game.rt.create<BlockSquareMask>(block.x + tx, block.y + ty);
    mask.translationX = tx;
    mask.translationY = ty;
    mask.depth = block.depth - 3;
    block.squaresMasks.push_back(mask.id());
    SpawnBorderElements(game, block, xx, yy);
}

}  // namespace

void SpawnBlock(Game& game, int column, int row, const BlockRef& record) {
    Globals& g = game.g;
    // A record without a shape is logged and left out; the rest of the level is still built.
    if (record == nullptr || record->shapeInfo == nullptr) {
        game.rt.log().write("SpawnBlock: a block of level " + std::to_string(g.currentWorldId) +
                            ":" + std::to_string(g.currentLevelId) +
                            " has no shape and is left out");
        return;
    }
    // The given tile is that of the shape's cell (0, 0), even when that cell is empty.
    double x = TileCentreX(g, column);
    double y = TileCentreY(g, row);
    Block& block = game.rt.create<Block>(x, y);
    block.startPosX = x;
    block.startPosY = y;
    block.tilePosX = column;
    block.tilePosY = row;
    block.widthInTiles = GetMinimalBlockWidth_inTiles(*record);
    block.heightInTiles = GetMinimalBlockHeight_inTiles(*record);
    block.blockInfo = record;
    const ShapeTransfer& shape = *record->shapeInfo;
    for (int yy = 0; yy < shape.shapeSize; ++yy) {
        for (int xx = 0; xx < shape.shapeSize; ++xx) {
            if (shape.shape.at(xx, yy) == 1) {
                SpawnCell(game, block, xx, yy);
            }
        }
    }
    g.blocksOnBoard.push_back(block.id());
}

}  // namespace tessera
