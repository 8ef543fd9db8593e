/*
 * Queues presses and releases as events deliver them and hands them out one per frame. Events
 * change the device's state at once, while the reported state changes only in nextFrame. With the
 * queue empty, a held pointer follows the device and a released one stays where it was let go.
 */
#include "runtime/sdl/TouchPointer.hpp"

namespace tessera {

void TouchPointer::press(double x, double y) {
    deviceDown_ = true;
    deviceX_ = x;
    deviceY_ = y;
    if (pending_.size() < kMaxPending) {
        pending_.push_back(Edge{true, x, y});
    }
}

void TouchPointer::release(double x, double y) {
    deviceDown_ = false;
    deviceX_ = x;
    deviceY_ = y;
    if (pending_.size() < kMaxPending) {
        pending_.push_back(Edge{false, x, y});
    } else {
        // Too many taps at once: keep the last one an up, so the pointer never sticks down.
        pending_.back() = Edge{false, x, y};
    }
}

void TouchPointer::move(double x, double y) {
    if (deviceDown_) {
        deviceX_ = x;
        deviceY_ = y;
    }
}

TouchPointer::State TouchPointer::nextFrame() {
    if (!pending_.empty()) {
        Edge e = pending_.front();
        pending_.pop_front();
        reported_ = State{e.down, e.x, e.y};
        // Only when no release is queued behind this press: a press at x = 10 dragged to 14 before
        // the frame reports 14.
        if (pending_.empty() && e.down && deviceDown_) {
            // Still held: the drag since the press shows at once.
            reported_.x = deviceX_;
            reported_.y = deviceY_;
        }
        return reported_;
    }
    if (reported_.down) {
        reported_.x = deviceX_;
        reported_.y = deviceY_;
    }
    return reported_;
}

void KeyLevel::press() {
    // Compares with the state the queue will end in, so repeated presses add nothing: press,
    // press, release gives one frame down, then one up.
    if (pending_.empty() ? !reported_ : !pending_.back()) {
        pending_.push_back(true);
    }
}

void KeyLevel::release() {
    if (pending_.empty() ? reported_ : pending_.back()) {
        pending_.push_back(false);
    }
}

bool KeyLevel::nextFrame() {
    if (!pending_.empty()) {
        reported_ = pending_.front();
        pending_.pop_front();
    }
    return reported_;
}

}  // namespace tessera
