#pragma once

#include "core/GameEntity.hpp"

namespace tessera {

// A piece of the level-completed panel that fades in from transparent while it slides to where
// it was placed, `TranslationAnimationSpeed` pixels a second, from `TranslationAnimationDistance`
// away from it.
class SlideIntoPlace : public GameEntity {
  public:
    explicit SlideIntoPlace(double distance) : TranslationAnimationDistance(distance) {}

    double TranslationAnimationDistance;
    double TranslationAnimationSpeed = 100;
    double AlphaAnimationSpeed = 1;
    double targetYPos = 0;

  protected:
    // Takes where it stands as its place, and starts transparent, the distance below it (or
    // above it, when `fromAbove`).
    void startSliding(bool fromAbove);
    void onStep() override;
};

}  // namespace tessera
