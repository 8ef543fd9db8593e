/*
 * Builds a world or level record from its section in the level file. Problems in the content are
 * reported and replaced by defaults, so a record always comes back. A world has no section of its
 * own here and takes its colour from its level 0.
 */
#include "content/LevelReading.hpp"

#include "content/Content.hpp"
#include "content/ContentReading.hpp"
#include "content/SectionNames.hpp"

namespace tessera {

namespace {

constexpr const char* kNoTiles = "the level has no tiles";

// Why the silhouette text cannot be decoded at `width`, or an empty text when it can.
std::string SilhouetteProblem(const ContentSection& section, const std::string& text, int width) {
    if (!section.has("solution")) {
        return "is missing";
    }
    std::string problem = DigitTextProblem(text);
    // `width` must be above zero, which positiveNumber has ensured before this is called. With
    // width 4, 12 digits make 3 rows, while 10 digits are refused because 10 mod 4 is 2.
    if (problem.empty() && text.size() % static_cast<std::size_t>(width) != 0) {
        problem = "has " + std::to_string(text.size()) + " digits, not a multiple of " +
                  "solutionWidth " + std::to_string(width);
    }
    return problem;
}

// A silhouette that cannot be read leaves the level with a 1 x 1 grid and no tile.
void ReadSilhouette(const ContentSection& section, LevelTransfer& level) {
    // The defaults go in first, so each early return below leaves width, height and grid in
    // agreement.
    level.solutionWidth = 1;
    level.solutionHeight = 1;
    level.solution = Grid();
    std::optional<int> width = section.positiveNumber("solutionWidth", kNoTiles);
    if (!width) {
        return;
    }
    std::string text = section.text("solution", "null");
    std::string problem = SilhouetteProblem(section, text, *width);
    if (!problem.empty()) {
        section.report("solution", problem + "; " + kNoTiles);
        return;
    }
    level.solutionWidth = *width;
    level.solutionHeight = static_cast<int>(text.size() / static_cast<std::size_t>(*width));
    level.solution = DecodeGrid(text, *width);
    // The measure reads the width, height and grid just stored, so it has to come after them. Only
    // the digit 1 counts as a tile: "0200" is reported here, yet the level keeps its decoded grid.
    if (GetMinimalSolutionWidth_inTiles(level) <= 0) {
        section.report("solution", "has no tile");
    }
}

}  // namespace

WorldTransfer ReadWorld(const ContentSource& content, int worldId) {
    WorldTransfer world;
    world.worldId = worldId;
    world.color = ContentSection(content, kLevelsFile, LevelSection(worldId, 0)).color();
    return world;
}

LevelTransfer ReadLevel(const ContentSource& content, int worldId, int levelId) {
    ContentSection section(content, kLevelsFile, LevelSection(worldId, levelId));
    LevelTransfer level;
    level.worldId = worldId;
    level.levelId = levelId;
    ReadSilhouette(section, level);
    level.color = section.color();
    level.name = section.text("name", "");
    return level;
}

}  // namespace tessera
