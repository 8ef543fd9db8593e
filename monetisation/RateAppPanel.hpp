#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "monetisation/RateApp.hpp"

namespace tessera {

// Asks the player to rate the game: fades in over the game screen, dims everything behind it and
// offers rate now and maybe later. The whole panel acts as the rate-now button; its pointer
// reaches that button through the button's user events.
class RateAppPanel : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::RateAppPanel;
    static constexpr const char* kTypeName = "RateAppPanel";
    // Above the board, the blocks (held ones too) and the stripe, below the screen fades.
    static constexpr double kDepth = -1000;

    int steeringEnabled = 1;
    int playAppearAnimation = 0;
    int playDisappearAnimation = 0;
    EntityId buttonRateNow = kNoEntity;
    EntityId buttonMaybeLater = kNoEntity;
    // Run once when the player closes the panel (not part of the dumped state).
    RateAppPanelClosed onClosed;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onDraw(DrawContext& dc) override;
    void onPointerPressed() override;
    void onPointerReleased() override;
    void onPointerLeft() override;

  private:
    void setButtonsAlpha();
    void destroyWithButtons();
    void rateNowEvent(int n);
};

}  // namespace tessera
