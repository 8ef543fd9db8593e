#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// The panel's rate-now button: frame 0 normally, frame 1 pressed. The panel drives it through
// user events 0 (pressed), 1 (released) and 2 (pointer left); it has no pointer handlers.
class ButtonRateNow : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::ButtonRateNow;
    static constexpr const char* kTypeName = "ButtonRateNow";

    enum UserEvents : int { kPressed = 0, kReleased = 1, kPointerLeft = 2 };

  protected:
    void onCreate() override;
    void onUserEvent(int n) override;
};

// The panel's maybe-later button on its top-right corner: closes the panel and lets the
// completion sequence go on.
class ButtonMaybeLater : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::ButtonMaybeLater;
    static constexpr const char* kTypeName = "ButtonMaybeLater";

    // The release reaction, also run by the panel first where the two overlap.
    void release();

  protected:
    void onCreate() override;
    void onPointerPressed() override;
    void onPointerReleased() override;
    void onPointerLeft() override;
};

// 1 while the current rate-app panel takes input; 0 once it fades out or is gone.
int RateAppPanelSteeringEnabled(Game& game);

}  // namespace tessera
