/*
 * Judges a level from the file by its silhouette, shapes, colours, tiling and layout on every
 * checked display, gathering all problems as texts in one list. A failed step does not end the
 * check; it only holds back the steps that need its result. The board probes are built once, one
 * per display, and serve both the check of stored levels and layoutFits, which tries out a
 * silhouette and blocks given directly.
 */
#include "tools/lib/LevelChecker.hpp"

#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/LayoutChecks.hpp"
#include "tools/lib/TilingSolver.hpp"

namespace tessera::tools {

namespace {

std::string ColourText(Color c) {
    std::string text = "(";
    text += std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    return text;
}

void CheckLevelColour(const FileLevel& level, Color worldColour,
                      std::vector<std::string>* problems) {
    if (!level.colour) {
        problems->push_back("the level has no colour");
    } else if (*level.colour != worldColour) {
        problems->push_back("the level's colour " + ColourText(*level.colour) +
                            " is not its world's game colour " + ColourText(worldColour));
    }
}

// The colours are judged together as a set, so the first block without one ends the check before
// ColourProblems is asked.
void CheckBlockColours(const FileLevel& level, Color worldColour,
                       std::vector<std::string>* problems) {
    std::vector<Color> colours;
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        if (!level.blocks[i].colour) {
            problems->push_back("block " + std::to_string(i) + " has no colour");
            return;
        }
        colours.push_back(*level.blocks[i].colour);
    }
    for (const std::string& p : ColourProblems(colours, worldColour)) {
        problems->push_back("colours: " + p);
    }
}

}  // namespace

LevelChecker::LevelChecker(const std::string& dataDir, ShapeLibrary shapes, std::uint64_t nodeLimit)
    : shapes_(std::move(shapes)), nodeLimit_(nodeLimit) {
    for (const CheckedDisplay& display : CheckedDisplays()) {
        probes_.push_back(std::make_unique<BoardProbe>(display, dataDir));
    }
}

LevelChecker::~LevelChecker() = default;

const Globals& LevelChecker::globals() const {
    // Needs at least one checked display. Any probe would do, as all are built from the same data
    // directory.
    return probes_.front()->globals();
}

// Tiling needs both the silhouette and the shapes, while the layouts need only usable shapes, so a
// level with a bad silhouette is still opened on the displays.
std::vector<std::string> LevelChecker::problems(const FileLevel& level, Color worldColour) {
    std::vector<std::string> problems;
    std::string why;
    std::optional<Polyomino> silhouette = SilhouetteOf(level, &why);
    if (!silhouette) {
        problems.push_back(why);
    }
    CheckLevelColour(level, worldColour, &problems);
    std::optional<std::vector<Polyomino>> shapes = blockShapes(level, &problems);
    CheckBlockColours(level, worldColour, &problems);
    if (silhouette && shapes) {
        checkTiling(*silhouette, *shapes, &problems);
    }
    if (shapes) {
        checkLayouts(level, &problems);
    }
    return problems;
}

// Reports every unusable block before giving up, so one run names them all. A returned list has
// one shape per block, in block order; a partial list is never returned.
std::optional<std::vector<Polyomino>> LevelChecker::blockShapes(
    const FileLevel& level, std::vector<std::string>* problems) const {
    if (level.blocks.empty()) {
        problems->push_back("the level has no blocks");
        return std::nullopt;
    }
    std::vector<Polyomino> shapes;
    bool usable = true;
    for (size_t i = 0; i < level.blocks.size(); ++i) {
        std::string name = "block " + std::to_string(i);
        const std::optional<int>& id = level.blocks[i].shapeId;
        // Null both when the block has no id and when the library lacks it; testing id first below
        // tells the two apart and keeps *id from being read when it is empty.
        const LibraryShape* shape = id ? shapes_.byId(*id) : nullptr;
        if (!id) {
            problems->push_back(name + " has no shape_id");
        } else if (shape == nullptr) {
            problems->push_back(name + " names shape " + std::to_string(*id) +
                                ", which the block-shape file lacks");
        } else if (shape->cells.empty()) {
            problems->push_back(name + "'s shape " + std::to_string(*id) + " has no squares");
        } else if (shape->cells.minColumn() != 0 || shape->cells.minRow() != 0) {
            problems->push_back(name + "'s shape " + std::to_string(*id) +
                                " does not start in row 0 and column 0 of its grid");
        } else {
            shapes.push_back(shape->cells);
            // Skips the line at the end of the loop that marks the list unusable, which every
            // failing branch reaches.
            continue;
        }
        usable = false;
    }
    if (!usable) {
        return std::nullopt;
    }
    return shapes;
}

void LevelChecker::checkTiling(const Polyomino& silhouette, const std::vector<Polyomino>& shapes,
                               std::vector<std::string>* problems) const {
    int squares = 0;
    for (const Polyomino& shape : shapes) {
        squares += shape.size();
    }
    // Unequal areas rule out an exact tiling without a search: 4 blocks of 5 squares can never
    // fill 21 tiles. The message gives both counts.
    if (squares != silhouette.size()) {
        problems->push_back("the silhouette has " + std::to_string(silhouette.size()) +
                            " tiles but the blocks have " + std::to_string(squares) + " squares");
        return;
    }
    TilingProblem problem{silhouette, {}};
    for (const Polyomino& shape : shapes) {
        // Each piece gets its shape just as the library holds it, with no turned or mirrored
        // copies added.
        problem.pieces.push_back(TilingPiece{{shape}});
    }
    SolveOptions options;
    // One tiling proves the level solvable, so the search need not count the rest.
    options.solutionLimit = 1;
    options.nodeLimit = nodeLimit_;
    SolveResult result = SolveTiling(problem, options);
    if (result.solvable()) {
        return;
    }
    // Reaching the node limit leaves the question open, so it is worded differently from a search
    // that ended without finding a tiling.
    if (result.end == SearchEnd::NodeLimit) {
        problems->push_back("the solver found no tiling in " + std::to_string(result.nodes) +
                            " placements and gave up");
    } else {
        problems->push_back("the blocks do not tile the silhouette");
    }
}

// Answers yes or no and stops at the first display with a problem, unlike checkLayouts, which goes
// through them all and keeps the texts.
bool LevelChecker::layoutFits(const Polyomino& silhouette,
                              const std::vector<Polyomino>& blocks) const {
    for (const std::unique_ptr<BoardProbe>& probe : probes_) {
        if (!LayoutProblems(probe->preview(silhouette, blocks), probe->display().roomToPlay)
                 .empty()) {
            return false;
        }
    }
    return true;
}

void LevelChecker::checkLayouts(const FileLevel& level, std::vector<std::string>* problems) {
    for (const std::unique_ptr<BoardProbe>& probe : probes_) {
        const CheckedDisplay& display = probe->display();
        // Only the level's ids are passed on: the game opens the level itself, so what is judged
        // is its own layout, not one made from the shapes gathered above.
        std::optional<LaidOutLevel> laidOut = probe->open(level.worldId, level.levelId);
        if (!laidOut) {
            problems->push_back("the game cannot open it on " + display.name);
            // A level that cannot be opened on one display is still tried on the others.
            continue;
        }
        for (const std::string& p : LayoutProblems(*laidOut, display.roomToPlay)) {
            problems->push_back(p + " on " + display.name);
        }
    }
}

}  // namespace tessera::tools
