#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Types.hpp"

namespace tessera {

class DrawContext;
class FieldWriter;
class Runtime;
struct ServiceMessage;
struct SpriteInfo;

inline constexpr int kTimerCount = 12;
static_assert(kTimerCount <= 16, "the armed timers are bits of a 16-bit mask");

// The base of every entity type. The built-in state (position, depth, sprite, frame, alpha,
// blend colour, visibility, scale, motion, persistence, timers) lives here; each entity type
// overrides the handlers it needs.
class Entity {
  public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId id() const { return id_; }
    int typeNumber() const { return typeNumber_; }
    const std::string& typeName() const { return typeName_; }
    bool alive() const { return alive_; }
    Runtime& rt() const { return *runtime_; }

    // Destroys the entity now: its destroy handler runs, and from then on it gets no handler
    // calls and its id resolves to null. Destroying twice does nothing.
    void destroy();

    // Runs user event n (0 to 15) now, unless the entity is gone.
    void userEvent(int n);

    // Countdown timers in frames. -1 is idle.
    double timer(int n) const;
    // Sets timer n to a number of frames; a value of 0 or less makes it idle. A timer set during
    // a frame is first counted in the next frame, so n frames later it fires.
    void setTimer(int n, double frames);
    // Sets timer n to seconds times the frame rate.
    void setTimerSeconds(int n, double seconds);

    // Starts moving in a straight line towards a point at a speed in pixels per frame.
    void moveTowardsPoint(double px, double py, double pixelsPerFrame);
    void stopMotion() { speed = 0; }

    // The entity's area: its sprite's bounding box placed by the origin and scale, or its
    // position when it has no sprite.
    Rect area() const;
    bool containsPoint(double px, double py) const;
    // The distance from the area to a point; 0 when the point lies inside.
    double distanceToPoint(double px, double py) const;

    const SpriteInfo* spriteInfo() const;
    int frameCount() const;
    // The frame that is shown now: the whole part of the frame index, wrapped.
    int currentFrame() const;
    // Draws the entity's sprite at its frame, position, scale, blend colour and alpha.
    void drawSelf(DrawContext& dc) const;

    // Built-in state, as the runtime's phases use it.
    double x = 0;
    double y = 0;
    double depth = 0;
    SpriteId sprite = kNoSprite;
    double frameIndex = 0;
    double frameSpeed = 1;  // frames advanced per frame
    double alpha = 1;
    Color blend = kWhite;
    bool visible = true;
    double xscale = 1;
    double yscale = 1;
    double direction = 0;  // degrees, 0 to the right, 90 upwards
    double speed = 0;      // pixels per frame
    bool persistent = false;

    // Writes the entity's own fields for the state dump.
    virtual void describe(FieldWriter&) const {}

  protected:
    virtual void onCreate() {}
    virtual void onStep() {}
    // Without an override the entity draws its sprite.
    virtual void onDraw(DrawContext& dc);
    virtual void onTimer(int) {}
    virtual void onUserEvent(int) {}
    virtual void onPointerPressed() {}
    virtual void onPointerReleased() {}
    virtual void onPointerLeft() {}
    virtual void onPointerHeld() {}
    virtual void onBackPressed() {}
    virtual void onBackReleased() {}
    virtual void onScreenStart() {}
    virtual void onServiceMessage(const ServiceMessage&) {}
    virtual void onDestroy() {}

  private:
    friend class Runtime;

    struct Timer {
        double count = -1;
        long long setFrame = -1;
    };

    EntityId id_ = kNoEntity;
    int typeNumber_ = -1;
    std::string typeName_;
    Runtime* runtime_ = nullptr;
    bool alive_ = true;
    bool pointerWasInside_ = false;
    // Bit n is set while timer n counts down: a frame passes over entities without a timer
    // without reading their timers (it sits beside `alive_`, which the frame reads anyway).
    std::uint16_t armedTimers_ = 0;
    std::array<Timer, kTimerCount> timers_{};
};

// Every entity type names its fixed type number (below 10000) and its name.
template <class T>
concept EntityType = std::derived_from<T, Entity> && requires {
    { T::kTypeNumber } -> std::convertible_to<int>;
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace tessera
