#pragma once

#include <deque>
#include <vector>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// A change of the stripe that waits for the running animation to end.
struct BlocksAreaStripeAction {
    EntityId blockId = kNoEntity;
    int actionType = -1;  // 0: the block's part disappears; 1: it appears
};

// One coloured part of the stripe, for one block; x is its left end, y its top edge.
class BlocksAreaStripePart : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BlocksAreaStripePart;
    static constexpr const char* kTypeName = "BlocksAreaStripePart";

    double height = 0;
    double currentWidth = 0;
    double targetWidth = 0;
    Color color = kWhite;
    EntityId blockId = kNoEntity;

    void describe(FieldWriter& w) const override;

  protected:
    void onDraw(DrawContext& dc) override;
};

// The thin stripe above the blocks area that shows, in the blocks' colours, which blocks are
// still to be placed. One part animates at a time; changes that arrive meanwhile wait.
class BlocksAreaStripe : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BlocksAreaStripe;
    static constexpr const char* kTypeName = "BlocksAreaStripe";

    enum UserEvents : int {
        kBuild = 0,
        kBlockPlaced = 1,    // the selected block left the stripe: its part closes
        kBlockReturned = 2,  // the selected block came back: its part opens
        kPartClosed = 3,
        kPartOpened = 4,
        kNextAction = 5,
    };

    double Width = 360;
    double Height = 4;
    double AnimationSpeedMult = 500;
    double FinalAnimationSpeed = 800;
    std::vector<EntityId> stripeParts;
    int activePartsNum = -1;
    double firstPartPosX = -1;
    EntityId activeStripePartId = kNoEntity;
    int isDisappearing = 0;
    std::deque<BlocksAreaStripeAction> actionsQueque;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    // 0 build, 1 block placed, 2 block returned, 3 disappearance finished, 4 appearance
    // finished, 5 take the next waiting change.
    void onUserEvent(int n) override;

  private:
    void build();
    void change(EntityId block, int actionType);
    void finished(bool disappearance);
    // Completes the level when every block lies on the silhouette; true when it does.
    bool checkCompletion();
    void nextWaiting();
    void start(BlocksAreaStripePart& part, int actionType);
    BlocksAreaStripePart* partOf(EntityId block);
    std::vector<BlocksAreaStripePart*> parts();
    void animate(double t);
    void animateLastPart(BlocksAreaStripePart& part, double t);
    void moveOther(BlocksAreaStripePart& part, double s) const;
};

}  // namespace tessera
