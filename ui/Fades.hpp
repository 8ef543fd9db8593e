#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// Fades lie above every other entity of their screen.
inline constexpr double kFadeDepth = -100000;

// 1 when the red, green and blue components of two colours are pairwise equal.
bool ColorsEqual(Color a, Color b);

// The game-screen colour of the current world, read from the settings; the menu colour when the
// world has no entry.
Color CurrentWorldGameColor(Game& game);

// A fade: one rectangle over the whole main view, in one colour, drawn in every view of the
// screen, whose alpha changes over time.
class Fade : public GameEntity {
  public:
    double AnimationSpeed = 0;  // alpha units per second

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onDraw(DrawContext& dc) override;
    // The colour that is drawn now.
    virtual Color fadeColor() const = 0;
    // Lowers the alpha by the speed over this frame; true once it is 0.
    bool fallStep();
};

// A fade in one fixed colour.
class PlainFade : public Fade {
  public:
    tessera::Color Color;

    void describe(FieldWriter& w) const override;

  protected:
    tessera::Color fadeColor() const override { return Color; }
};

// Starts opaque, clears and destroys itself when it is fully transparent.
class PlainEnterFade : public PlainFade {
  protected:
    void onStep() override;
};

class EnterRoomAnimation final : public PlainEnterFade {
  public:
    static constexpr int kTypeNumber = type::EnterRoomAnimation;
    static constexpr const char* kTypeName = "EnterRoomAnimation";

  protected:
    void onCreate() override;
};

class EnterGameRoomAnimation final : public PlainEnterFade {
  public:
    static constexpr int kTypeNumber = type::EnterGameRoomAnimation;
    static constexpr const char* kTypeName = "EnterGameRoomAnimation";

  protected:
    void onCreate() override;
};

// Black for a moment, then clears: the very first look at the main menu.
class EnterMainMenuFirstTimeAnimation final : public PlainEnterFade {
  public:
    static constexpr int kTypeNumber = type::EnterMainMenuFirstTimeAnimation;
    static constexpr const char* kTypeName = "EnterMainMenuFirstTimeAnimation";

    enum Timers : int { kStart = 0 };

    double TimeToStartAnimation = 0.05;  // seconds
    int playAnimation = 0;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onTimer(int n) override;
};

// Clears while its colour shifts from one screen's background to the next one's; it ends when
// the colour arrives.
class ColorFade : public Fade {
  public:
    tessera::Color StartColor;
    tessera::Color TargetColor;
    double currentColor_R = 0;
    double currentColor_G = 0;
    double currentColor_B = 0;
    int colorDiff_R = 0;
    int colorDiff_G = 0;
    int colorDiff_B = 0;
    tessera::Color currentColor;

    void describe(FieldWriter& w) const override;

  protected:
    // Sets the two colours and the starting state.
    void begin(tessera::Color from, tessera::Color to);
    void onStep() override;
    tessera::Color fadeColor() const override { return currentColor; }
};

class EnterLevelSelectionFromGameRoomAnimation final : public ColorFade {
  public:
    static constexpr int kTypeNumber = type::EnterLevelSelectionFromGameRoomAnimation;
    static constexpr const char* kTypeName = "EnterLevelSelectionFromGameRoomAnimation";

  protected:
    void onCreate() override;
};

class EnterGameRoomFromLevelSelectionAnimation final : public ColorFade {
  public:
    static constexpr int kTypeNumber = type::EnterGameRoomFromLevelSelectionAnimation;
    static constexpr const char* kTypeName = "EnterGameRoomFromLevelSelectionAnimation";

  protected:
    void onCreate() override;
};

// Starts transparent and covers the screen; it lasts until the screen changes. Whoever creates
// it changes the screen `TimeToLeaveRoom` seconds later.
class LeaveFade : public PlainFade {
  public:
    double TimeToLeaveRoom = 0.28;  // seconds

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
};

class LeaveRoomAnimation final : public LeaveFade {
  public:
    static constexpr int kTypeNumber = type::LeaveRoomAnimation;
    static constexpr const char* kTypeName = "LeaveRoomAnimation";

  protected:
    void onCreate() override;
};

class LeaveGameRoomAnimation final : public LeaveFade {
  public:
    static constexpr int kTypeNumber = type::LeaveGameRoomAnimation;
    static constexpr const char* kTypeName = "LeaveGameRoomAnimation";

  protected:
    void onCreate() override;
};

// Creates a leave fade and sets `owner`'s timer `timer` to the fade's TimeToLeaveRoom; the
// handler of that timer changes the screen.
template <class T>
T& StartLeaveFade(Entity& owner, int timer) {
    T& fade = owner.rt().create<T>(0, 0);
    owner.setTimerSeconds(timer, fade.TimeToLeaveRoom);
    return fade;
}

// Registers the seven fade types (none has a sprite).
void RegisterFadeTypes(Game& game);

}  // namespace tessera
