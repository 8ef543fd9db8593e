#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"
#include "core/ScreenController.hpp"

namespace tessera {

// The game screen's controller: builds the level, turns pointer input into block moves,
// opens input after a short delay, runs the completion sequence's timers and leaves the
// screen on the back key.
class LevelController : public ScreenController {
  public:
    static constexpr int kTypeNumber = type::LevelController;
    static constexpr const char* kTypeName = "LevelController";

    // The controller's timers, by the numbers the state dump shows.
    enum Timers : int {
        kOpenCompletedPanel = 0,
        kOpenRateAppPanel = 1,
        kResume = 3,
        kSteeringOn = 4,
        kShowInterstitial = 6,
        kLeave = 7,
    };

    // Set once the level is solved on this screen, so the sequence runs once.
    int levelCompleted = 0;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onStep() override;
    void onTimer(int n) override;
    void onBackKey() override;
    void onDestroy() override;
};

}  // namespace tessera
