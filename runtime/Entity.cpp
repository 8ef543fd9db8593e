/*
 * Implements the built-in behaviour that entity types share: timers, motion, sprite geometry and
 * default drawing. The sprite's data comes from the runtime's assets through spriteInfo(), and
 * area() turns it into the rectangle that the point tests use. Without a runtime, destroy() does
 * nothing, sprite lookups give null and the frame rate counts as 60.
 */
#include "runtime/Entity.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Runtime.hpp"

namespace tessera {

void Entity::destroy() {
    if (runtime_ != nullptr) {
        runtime_->destroy(*this);
    }
}

void Entity::userEvent(int n) {
    if (alive_) {
        onUserEvent(n);
    }
}

double Entity::timer(int n) const {
    if (n < 0 || n >= kTimerCount) {
        return -1;
    }
    return timers_[static_cast<std::size_t>(n)].count;
}

void Entity::setTimer(int n, double frames) {
    if (n < 0 || n >= kTimerCount) {
        return;
    }
    Timer& t = timers_[static_cast<std::size_t>(n)];
    t.count = frames > 0 ? frames : -1;
    t.setFrame = runtime_ != nullptr ? runtime_->frameNumber() : -1;
    // The mask must agree with the counts: timer 3 owns bit 8, set for a positive count and
    // cleared otherwise.
    auto bit = static_cast<std::uint16_t>(1u << n);
    armedTimers_ =
        static_cast<std::uint16_t>(t.count > 0 ? armedTimers_ | bit : armedTimers_ & ~bit);
}

void Entity::setTimerSeconds(int n, double seconds) {
    setTimer(n, seconds * (runtime_ != nullptr ? runtime_->frameRate() : 60));
}

void Entity::moveTowardsPoint(double px, double py, double pixelsPerFrame) {
    // Screen y grows downwards, so the difference is negated: a point 10 pixels above gives
    // atan2(10, 0), which is 90 degrees.
    direction = std::atan2(-(py - y), px - x) * 180.0 / std::numbers::pi;
    speed = pixelsPerFrame;
}

const SpriteInfo* Entity::spriteInfo() const {
    return runtime_ != nullptr ? runtime_->assets().sprite(sprite) : nullptr;
}

int Entity::frameCount() const {
    const SpriteInfo* info = spriteInfo();
    return info != nullptr ? info->frameCount : 0;
}

int Entity::currentFrame() const {
    int count = frameCount();
    if (count <= 0) {
        return 0;
    }
    // The remainder keeps the sign of the index: with 4 frames, -0.5 floors to -1 and wraps to
    // frame 3.
    int f = static_cast<int>(std::floor(frameIndex)) % count;
    return f < 0 ? f + count : f;
}

Rect Entity::area() const {
    const SpriteInfo* info = spriteInfo();
    if (info == nullptr) {
        return Rect{x, y, x, y};
    }
    double l = x + (info->box.left - info->originX) * xscale;
    double r = x + (info->box.right - info->originX) * xscale;
    double t = y + (info->box.top - info->originY) * yscale;
    double b = y + (info->box.bottom - info->originY) * yscale;
    // A negative scale swaps the edges: x 100, a box from 0 to 20, origin 0 and scale -1 give l
    // 100 and r 80, reordered to 80 and 100.
    return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

bool Entity::containsPoint(double px, double py) const {
    return area().contains(px, py);
}

double Entity::distanceToPoint(double px, double py) const {
    Rect a = area();
    // Zero between the edges, otherwise the gap to the nearer one: for edges 10 and 20, px 25
    // gives 5.
    double dx = std::max({a.left - px, 0.0, px - a.right});
    double dy = std::max({a.top - py, 0.0, py - a.bottom});
    return std::hypot(dx, dy);
}

void Entity::drawSelf(DrawContext& dc) const {
    if (sprite == kNoSprite) {
        return;
    }
    dc.drawSpriteExt(sprite, currentFrame(), x, y, xscale, yscale, blend, alpha);
}

void Entity::onDraw(DrawContext& dc) {
    drawSelf(dc);
}

}  // namespace tessera
