#pragma once

#include "core/EntityTypes.hpp"
#include "ui/PressableButton.hpp"

namespace tessera {

// The panel's rate-now button: frame 0 normally, frame 1 pressed. The panel drives it through
// its user events; it does not answer the pointer itself.
class ButtonRateNow : public PressableButton {
  public:
    static constexpr int kTypeNumber = type::ButtonRateNow;
    static constexpr const char* kTypeName = "ButtonRateNow";

    enum UserEvents : int { kPressed = 0, kReleased = 1, kPointerLeft = 2 };

  protected:
    void onCreate() override;
    void onUserEvent(int n) override;
    bool takesPointer() const override;
    void onClick() override;
    void onPointerPressed() override {}
    void onPointerLeft() override {}
    void onPointerReleased() override {}
};

// The panel's maybe-later button on its top-right corner: closes the panel and lets the
// completion sequence go on.
class ButtonMaybeLater : public PressableButton {
  public:
    static constexpr int kTypeNumber = type::ButtonMaybeLater;
    static constexpr const char* kTypeName = "ButtonMaybeLater";

    // The release reaction, also run by the panel first where the two overlap.
    using PressableButton::release;

  protected:
    void onCreate() override;
    bool takesPointer() const override;
    void onClick() override;
};

// 1 while the current rate-app panel takes input; 0 once it fades out or is gone.
int RateAppPanelSteeringEnabled(Game& game);

}  // namespace tessera
