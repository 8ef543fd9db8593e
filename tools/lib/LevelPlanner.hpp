#pragma once

#include <string>
#include <vector>

#include "tools/lib/LevelPlan.hpp"
#include "tools/lib/PlannedCuts.hpp"

namespace tessera::tools {

struct PlannedLevels {
    PlannedCuts cuts;
    // Each "world 3 level 7 (owl): ..."; the level is left out.
    std::vector<std::string> failures;
    // One line per level: its target and what its cut came to.
    std::string report;
};

// Plans every world: first, for every picture, many random cuts that meet its world's goal
// (each cut's guesses by the person model); then, level by level in the order of their
// targets, the cut nearest its target, with a bonus for shapes that no level has used yet, that
// uses other blocks than any level of its world before it and that the game lays out properly
// on every checked display once its blocks are put in a fitting order. Cuts are made side by
// side on up to `threads` threads; the result does not depend on it.
PlannedLevels PlanLevels(const std::vector<PlannedWorld>& plan, const std::string& shapesFile,
                         int threads);

}  // namespace tessera::tools
