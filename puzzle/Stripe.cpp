/*
 * Keeps a stripe with one coloured part per block, closing a block's part when it is placed and
 * opening it again when it is returned. User events drive it: a placement or return starts an
 * animation, onStep moves the widths, and the end of the animation raises an event that starts the
 * next waiting action. One part at a time is active; changes that arrive meanwhile wait in
 * actionsQueque. The end of a disappearance also checks whether the level is solved, so completion
 * waits for the stripe.
 */
#include "puzzle/Stripe.hpp"

#include <algorithm>
#include <cmath>

#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

void BlocksAreaStripePart::describe(FieldWriter& w) const {
    w.field("height", height);
    w.field("currentWidth", currentWidth);
    w.field("targetWidth", targetWidth);
    w.field("color", color);
    w.field("blockId", blockId);
}

void BlocksAreaStripePart::onDraw(DrawContext& dc) {
    if (currentWidth <= 0) {
        return;
    }
    dc.setColor(color);
    dc.fillRect(x, y, x + currentWidth, y + height);
    dc.setColor(kWhite);
}

void BlocksAreaStripe::describe(FieldWriter& w) const {
    w.field("Width", Width);
    w.field("Height", Height);
    w.field("stripeParts", stripeParts);
    w.field("activePartsNum", activePartsNum);
    w.field("firstPartPosX", firstPartPosX);
    w.field("activeStripePartId", activeStripePartId);
    w.field("isDisappearing", isDisappearing);
    w.beginArray("actionsQueque");
    for (const BlocksAreaStripeAction& a : actionsQueque) {
        w.beginObject("");
        w.field("blockId", a.blockId);
        w.field("actionType", a.actionType);
        w.endObject();
    }
    w.endArray();
}

void BlocksAreaStripe::onCreate() {
    depth = kBoardDepth;
    userEvent(kBuild);
}

void BlocksAreaStripe::onDestroy() {
    stripeParts.clear();
    actionsQueque.clear();
}

// The two block events carry no block of their own: they act on the global selectedBlock, which
// must still name the moved block when the event is handled.
void BlocksAreaStripe::onUserEvent(int n) {
    switch (n) {
        case kBuild:
            build();
            break;
        case kBlockPlaced:
            change(g().selectedBlock, 0);
            break;
        case kBlockReturned:
            change(g().selectedBlock, 1);
            break;
        case kPartClosed:
            finished(true);
            break;
        case kPartOpened:
            finished(false);
            break;
        case kNextAction:
            nextWaiting();
            break;
        default:
            break;
    }
}

std::vector<BlocksAreaStripePart*> BlocksAreaStripe::parts() {
    std::vector<BlocksAreaStripePart*> out;
    for (EntityId id : stripeParts) {
        if (auto* p = rt().get<BlocksAreaStripePart>(id)) {
            out.push_back(p);
        }
    }
    return out;
}

// Finds closed parts too. A part stays in stripeParts at width 0, so a returned block reopens in
// its old place in the order.
BlocksAreaStripePart* BlocksAreaStripe::partOf(EntityId block) {
    for (BlocksAreaStripePart* p : parts()) {
        if (p->blockId == block) {
            return p;
        }
    }
    return nullptr;
}

void BlocksAreaStripe::build() {
    const std::vector<EntityId>& blocks = g().blocksOnBoard;
    int n = static_cast<int>(blocks.size());
    firstPartPosX = (rt().view(0).width() - Width) / 2;
    if (n == 0) {
        // A level without blocks shows no stripe.
        activePartsNum = 0;
        game().logOnce("Level " + std::to_string(g().currentWorldId) + ":" +
                       std::to_string(g().currentLevelId) + " has no blocks");
        return;
    }
    // The blocks share the width equally: a Width of 300 with 3 blocks gives parts of 100, at
    // offsets 0, 100 and 200 from firstPartPosX.
    double w = Width / n;
    for (int i = 0; i < n; ++i) {
        BlocksAreaStripePart& part = rt().create<BlocksAreaStripePart>(firstPartPosX + i * w, y);
        part.height = Height;
        part.currentWidth = w;
        part.targetWidth = w;
        part.blockId = blocks[static_cast<std::size_t>(i)];
        part.depth = depth;
        if (Block* block = rt().get<Block>(part.blockId)) {
            if (!block->squares.empty()) {
                // The part takes its colour from the block's first square, so the blocks and their
                // squares must exist before the stripe is built.
                if (Entity* square = rt().find(block->squares.front())) {
                    part.color = square->blend;
                }
            }
        }
        stripeParts.push_back(part.id());
    }
    activePartsNum = n;
}

// Starts the part's animation with the count already changed.
void BlocksAreaStripe::start(BlocksAreaStripePart& active, int actionType) {
    for (BlocksAreaStripePart* p : parts()) {
        if (p == &active) {
            // A closing part aims for 0 without dividing, as the count may just have dropped to 0.
            p->targetWidth = actionType == 0 ? 0 : Width / activePartsNum;
            isDisappearing = actionType == 0 ? 1 : 0;
            activeStripePartId = p->id();
        } else if (p->currentWidth > 0) {
            // Closed parts are passed over and keep their target of 0, so moveOther leaves them at
            // 0 in both directions.
            p->targetWidth = Width / activePartsNum;
        }
    }
}

// User events 1 and 2: a block was placed (0) or returned (1).
void BlocksAreaStripe::change(EntityId block, int actionType) {
    // Only one part can be active, so the change waits. Whether it is pointless is judged when its
    // turn comes, as the widths may have changed by then.
    if (activeStripePartId != kNoEntity) {
        actionsQueque.push_back(BlocksAreaStripeAction{block, actionType});
        return;
    }
    BlocksAreaStripePart* part = partOf(block);
    if (part == nullptr) {
        return;
    }
    // Placing a block whose part is closed, or returning one whose part is open, must not touch
    // activePartsNum, or the count would drift from the number of open parts.
    bool pointless = actionType == 0 ? part->currentWidth == 0 : part->currentWidth > 0;
    if (pointless) {
        // A block put back on the silhouette after its part has gone may finish the picture
        // with no disappearance left to end: every placement that lands is a moment to check.
        if (actionType == 0) {
            checkCompletion();
        }
        return;
    }
    activePartsNum += actionType == 0 ? -1 : 1;
    start(*part, actionType);
}

// User events 3 and 4. The end of every disappearance is the moment to check for a solve.
void BlocksAreaStripe::finished(bool disappearance) {
    // Cleared before the next action is asked for, so that start() can name a new active part.
    // Once the level is solved, waiting actions are not started from here.
    activeStripePartId = kNoEntity;
    isDisappearing = 0;
    if (disappearance && checkCompletion()) {
        return;
    }
    userEvent(kNextAction);
}

bool BlocksAreaStripe::checkCompletion() {
    if (IsLevelCompleted(game()) != 1) {
        return false;
    }
    OnLevelCompleted(game());  // runs once per level
    return true;
}

void BlocksAreaStripe::nextWaiting() {
    if (actionsQueque.empty()) {
        return;
    }
    BlocksAreaStripeAction action = actionsQueque.front();
    actionsQueque.pop_front();
    BlocksAreaStripePart* part = partOf(action.blockId);
    if (part == nullptr) {
        userEvent(kNextAction);
        return;
    }
    if (action.actionType == 0 && part->currentWidth == 0) {
        // Nothing is left to animate, but going through the closing event still runs the
        // completion check and then moves on to the next action.
        userEvent(kPartClosed);
        return;
    }
    if (action.actionType == 1 && part->currentWidth > 0) {
        userEvent(kPartOpened);
        return;
    }
    activePartsNum += action.actionType == 0 ? -1 : 1;
    start(*part, action.actionType);
}

void BlocksAreaStripe::onStep() {
    if (activeStripePartId == kNoEntity) {
        return;
    }
    double t = rt().frameTime();
    // The count is 0 only while the last open part closes. It has no neighbours to take up its
    // width, and animate() would divide by 0.
    if (activePartsNum > 0) {
        animate(t);
    } else if (auto* last = rt().get<BlocksAreaStripePart>(activeStripePartId)) {
        animateLastPart(*last, t);
    }
}

// A part that is not the active one widens while a part disappears and narrows while one
// appears, and stops at its target.
void BlocksAreaStripe::moveOther(BlocksAreaStripePart& p, double s) const {
    if (isDisappearing == 1) {
        p.currentWidth = std::min(p.currentWidth + s, p.targetWidth);
    } else {
        p.currentWidth = std::max(p.currentWidth - s, p.targetWidth);
    }
}

void BlocksAreaStripe::animate(double t) {
    // When a part closes, activePartsNum is the number of parts still open, each widening by s, so
    // the closing part shrinks by about AnimationSpeedMult * t however many there are.
    double s = AnimationSpeedMult / activePartsNum * t;
    std::vector<BlocksAreaStripePart*> all = parts();
    const BlocksAreaStripePart* left = nullptr;
    // Works from both ends towards the active part, which gets whatever is left between. With
    // Width 300 and three parts of 100, closing the middle one with s = 5 makes the outer two 105
    // and the middle 90, so the stripe's outer edges stay still.
    for (BlocksAreaStripePart* p : all) {
        bool active = p->id() == activeStripePartId;
        if (!active) {
            moveOther(*p, s);
        }
        p->x = left != nullptr ? left->x + left->currentWidth : firstPartPosX;
        // Parts beyond the active one are left to the second pass; moving them here as well would
        // give them two steps in one frame.
        if (active) {
            break;
        }
        left = p;
    }
    const BlocksAreaStripePart* right = nullptr;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        BlocksAreaStripePart* p = *it;
        double rightEdge = right != nullptr ? right->x : firstPartPosX + Width;
        if (p->id() == activeStripePartId) {
            p->currentWidth = std::max(rightEdge - p->x, 0.0);
            // Comparing rounded widths ends the animation within a pixel of the target, and the
            // width is then set exactly. A closing part must end at exactly 0, because other code
            // tests for that. When the only part reopens, it has no neighbours and takes the full
            // width in its first step.
            if (std::round(p->currentWidth) == std::round(p->targetWidth)) {
                p->currentWidth = p->targetWidth;
                userEvent(isDisappearing == 1 ? kPartClosed : kPartOpened);
            }
            return;
        }
        moveOther(*p, s);
        p->x = rightEdge - p->currentWidth;
        right = p;
    }
}

// The last visible part shrinks towards the centre of the view.
void BlocksAreaStripe::animateLastPart(BlocksAreaStripePart& part, double t) {
    // The max makes the width land on exactly 0, which the test below relies on to report the end.
    part.currentWidth = std::max(part.currentWidth - FinalAnimationSpeed * t, 0.0);
    part.x = (rt().view(0).width() - part.currentWidth) / 2;
    if (part.currentWidth == 0) {
        userEvent(kPartClosed);
    }
}

}  // namespace tessera
