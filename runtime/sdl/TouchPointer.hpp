#pragma once

#include <deque>

namespace tessera {

// The primary pointer as a touch screen reports it, fed from mouse or touch events. Its position
// follows the device only while it is down (and at the press and the release), so hovering never
// moves it. Each frame takes at most one press or release, so a tap that goes down and up within
// one frame still gives the game one frame down and then one frame up.
class TouchPointer {
  public:
    void press(double x, double y);
    void release(double x, double y);
    // A move of the device; ignored while the pointer is up.
    void move(double x, double y);

    struct State {
        bool down = false;
        double x = 0;
        double y = 0;
    };
    // The state of the next frame.
    State nextFrame();

  private:
    struct Edge {
        bool down;
        double x;
        double y;
    };
    static constexpr std::size_t kMaxPending = 8;

    std::deque<Edge> pending_;
    bool deviceDown_ = false;
    double deviceX_ = 0;
    double deviceY_ = 0;
    State reported_;
};

// A key level with the same one-edge-per-frame rule: the back key.
class KeyLevel {
  public:
    void press();
    void release();
    bool nextFrame();

  private:
    std::deque<bool> pending_;
    bool reported_ = false;
};

}  // namespace tessera
