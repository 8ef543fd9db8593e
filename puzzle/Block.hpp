#pragma once

#include <vector>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/Records.hpp"

namespace tessera {

// A block of the level: its state and position. Its parts (squares, masks, outline pieces)
// stand at the block's position plus their own offsets; whoever moves the block moves them.
class Block : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::Block;
    static constexpr const char* kTypeName = "Block";

    enum UserEvents : int {
        kSelect = 0,
        kFlyBack = 1,
        kArrive = 2,
        kFlyToHint = 3,  // a hint sends the block to its place in a solution
        kArriveAtHint = 4,
    };

    double BackToStartPosMovementSpeed = 30;
    int isSelected = 0;
    std::vector<EntityId> squares;
    std::vector<EntityId> squaresMasks;
    std::vector<EntityId> borderElements;
    int tilePosX = -1;
    int tilePosY = -1;
    int widthInTiles = -1;
    int heightInTiles = -1;
    BlockRef blockInfo;
    double mouseXClickPos = -1;
    double mouseYClickPos = -1;
    double blockXPosOnSelect = -1;
    double blockYPosOnSelect = -1;
    int isMovingToStartPos = 0;
    double startPosX = -1;
    double startPosY = -1;
    // A hint flies the block to a place in the silhouette: 1 while it flies there, and the
    // board tile its origin goes to (-1 when no hint flight runs).
    int isMovingToHintPos = 0;
    int hintTargetTilePosX = -1;
    int hintTargetTilePosY = -1;

    // Puts every part at the block's position plus its offset.
    void moveParts();
    // The resting depths (lifted = false) or the held ones, three lower.
    void setDepths(bool lifted);
    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    // 0: selection gate; 1: fly back to the start position; 2: arrival there; 3: fly to the
    // hint's place (hintTargetTilePosX, hintTargetTilePosY); 4: arrival there.
    void onUserEvent(int n) override;

  private:
    void selectionGate();
    void flyBack();
    void arrive();
    void flyToHintPos();
    void arriveAtHintPos();
    double hintTargetX() const;
    double hintTargetY() const;
};

// A coloured square of a block, on one cell of its shape.
class BlockSquare : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BlockSquare;
    static constexpr const char* kTypeName = "BlockSquare";

    EntityId containingBlockId = kNoEntity;
    int tilePosX = 0;
    int tilePosY = 0;
    double translationX = -1;
    double translationY = -1;
    int tileTranslationX = -1;
    int tileTranslationY = -1;
    double levelCompletedAnimationTargetY = -1;

    void describe(FieldWriter& w) const override;
};

// The highlight drawn over a square.
class BlockSquareMask : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BlockSquareMask;
    static constexpr const char* kTypeName = "BlockSquareMask";

    double translationX = 0;
    double translationY = 0;
    double levelCompletedAnimationTargetY = -1;

    void describe(FieldWriter& w) const override;
};

// One piece of a block's outline; its frame is its direction.
class BlockBorderElement : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BlockBorderElement;
    static constexpr const char* kTypeName = "BlockBorderElement";

    double translationX = 0;
    double translationY = 0;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override { frameSpeed = 0; }
};

// Builds a block and its parts at a board tile from its record and adds it to blocksOnBoard.
void SpawnBlock(Game& game, int column, int row, const BlockRef& record);
void SpawnBorderElement(Game& game, Block& block, int column, int row, int direction);
// The outline pieces of one cell: an edge on each open side, an outer corner where two open
// sides meet, an inner corner where two covered sides meet around an open diagonal.
void SpawnBorderElements(Game& game, Block& block, int column, int row);

}  // namespace tessera
