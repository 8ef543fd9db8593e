/*
 * Fades an entity in while moving it vertically to its place, scaling both by frame time and
 * clamping them so that neither overshoots.
 */
#include "puzzle/SlideIntoPlace.hpp"

#include <algorithm>

namespace tessera {

void SlideIntoPlace::startSliding(bool fromAbove) {
    alpha = 0;
    // Must be saved before y is shifted, or the place would be lost.
    targetYPos = y;
    y += fromAbove ? -TranslationAnimationDistance : TranslationAnimationDistance;
}

void SlideIntoPlace::onStep() {
    double t = rt().frameTime();
    if (alpha < 1) {
        alpha = std::min(alpha + AlphaAnimationSpeed * t, 1.0);
    }
    double step = TranslationAnimationSpeed * t;
    if (y > targetYPos) {
        y = std::max(y - step, targetYPos);
    } else if (y < targetYPos) {
        y = std::min(y + step, targetYPos);
    }
}

}  // namespace tessera
