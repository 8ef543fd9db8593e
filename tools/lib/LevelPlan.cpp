#include "tools/lib/LevelPlan.hpp"

#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {

namespace {

constexpr size_t kLevelsPerWorld = 40;

// Blocks (fewest, most), squares per block (fewest, most), share of five-square blocks per
// level, guesses of the first and the last level and the fewest of any level, teaching levels.
// WHITE teaches: two or three blocks and no guess, then up to four blocks.
constexpr WorldGoal kWhite{2, 4, 1, 5, 0, 0, 2, 0, 6};
// RED on: every world starts about where the one before it has its middle.
constexpr WorldGoal kRed{3, 5, 2, 5, 0, 1, 3.5, 1, 0};
constexpr WorldGoal kOrange{4, 6, 2, 5, 0, 1.5, 5, 1.5, 0};
constexpr WorldGoal kGreen{4, 7, 3, 5, 0, 2, 6, 1.5, 0};
// YELLOW and BLUE: at least two blocks in five have five squares.
constexpr WorldGoal kYellow{5, 8, 3, 5, 0.4, 3.5, 10, 2.5, 0, 6000};
constexpr WorldGoal kBlue{5, 9, 3, 5, 0.4, 5, 13, 4.5, 0, 6000};

}  // namespace

const std::vector<PlannedWorld>& LevelPlan() {
    static const std::vector<PlannedWorld> plan = [] {
        const WorldGoal goals[] = {kWhite, kRed, kOrange, kGreen, kYellow, kBlue};
        std::vector<PlannedWorld> worlds;
        const std::vector<SilhouettePicture>& pictures = SilhouettePictures();
        for (size_t w = 0; w < std::size(goals); ++w) {
            PlannedWorld world{goals[w], {}, 1000 * (w + 1)};
            for (size_t i = w * kLevelsPerWorld;
                 i < (w + 1) * kLevelsPerWorld && i < pictures.size(); ++i) {
                world.pictures.push_back(pictures[i].name);
            }
            worlds.push_back(std::move(world));
        }
        return worlds;
    }();
    return plan;
}

double TargetGuesses(const WorldGoal& goal, size_t level, size_t levels) {
    if (levels < 2) {
        return goal.firstGuesses;
    }
    double step = static_cast<double>(level) / static_cast<double>(levels - 1);
    return goal.firstGuesses + (goal.lastGuesses - goal.firstGuesses) * step;
}

}  // namespace tessera::tools
