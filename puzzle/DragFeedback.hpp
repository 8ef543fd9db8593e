#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

class Block;

// What a held block shows besides itself: a soft shadow under its squares and, while it would
// snap into the silhouette if let go now, a ghost of it on the cells it would take. Drawn
// between the held block and everything at rest.
class HeldBlockFeedback : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::HeldBlockFeedback;
    static constexpr const char* kTypeName = "HeldBlockFeedback";

    double ShadowOffsetX = 4;
    double ShadowOffsetY = 8;
    double GhostAlpha = 0.35;
    double GhostOutlineAlpha = 0.6;
    EntityId heldBlock = kNoEntity;
    // The board tile the held block's origin would snap to, -1 when it would fly home.
    int ghostTilePosX = -1;
    int ghostTilePosY = -1;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onDraw(DrawContext& dc) override;

  private:
    void drawShadow(DrawContext& dc, const Block& block) const;
    void drawGhost(DrawContext& dc, const Block& block) const;
};

// Puts the feedback on the game screen.
void PlaceDragFeedback(Game& game);

}  // namespace tessera
