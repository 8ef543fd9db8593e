/*
 * Gathers every problem of a data folder into one list instead of stopping at the first. Shapes
 * and levels are read once; each level then goes two ways, to the checker for faults of its own
 * and into a measured form that is kept until all worlds are done, because the content rules
 * compare levels with one another. Problems are listed in the order of these steps, and the
 * figures come from the final judgement.
 */
#include "tools/lib/LevelValidator.hpp"

#include <filesystem>

#include "content/Content.hpp"
#include "tools/lib/LevelChecker.hpp"
#include "tools/lib/LevelFile.hpp"

namespace tessera::tools {

namespace {

std::string DataFile(const std::string& dataDir, const char* name) {
    return (std::filesystem::path(dataDir) / name).string();
}

std::string LevelName(const FileLevel& level) {
    return "world " + std::to_string(level.worldId) + " level " + std::to_string(level.levelId);
}

void CheckWorlds(const std::vector<FileWorld>& worlds, const Globals& g,
                 const ValidationRules& rules, Validation* out) {
    const std::vector<std::string>& names = rules.worldNames;
    if (worlds.size() != names.size()) {
        out->problems.push_back("the level file has " + std::to_string(worlds.size()) +
                                " worlds, not " + std::to_string(names.size()));
    }
    // Goes by the expected names, so a name the game lacks is reported as an empty one, while
    // extra names in the game go unmentioned.
    for (size_t w = 0; w < names.size(); ++w) {
        std::string shown = w < g.WorldsNames.size() ? g.WorldsNames[w] : "";
        if (shown != names[w]) {
            out->problems.push_back("world " + std::to_string(w) + " is named \"" + shown +
                                    "\" by the game, not \"" + names[w] + "\"");
        }
    }
    for (const FileWorld& world : worlds) {
        if (static_cast<int>(world.levels.size()) < rules.minLevelsPerWorld) {
            out->problems.push_back("world " + std::to_string(world.worldId) + " has " +
                                    std::to_string(world.levels.size()) + " levels, fewer than " +
                                    std::to_string(rules.minLevelsPerWorld));
        }
    }
}

// The level as the content rules see it; a level whose silhouette or blocks are unusable
// counts as unsolvable (the checker says why).
MeasuredLevel Measure(const FileLevel& level, const ShapeLibrary& shapes) {
    MeasuredLevel m;
    m.worldId = level.worldId;
    m.levelId = level.levelId;
    m.name = level.name;
    std::string why;
    std::optional<Polyomino> silhouette = SilhouetteOf(level, &why);
    // An unusable silhouette is replaced by an empty one so that the level stays in the list and
    // the later rules still see its name and blocks.
    m.silhouette = silhouette.value_or(Polyomino{});
    TilingProblem problem{m.silhouette, {}};
    bool usable = silhouette.has_value();
    for (const FileBlock& block : level.blocks) {
        const LibraryShape* shape = block.shapeId ? shapes.byId(*block.shapeId) : nullptr;
        // Both lists get an entry for every block, -1 and 0 standing for a missing id and an
        // unknown shape, so that index i means the same block in each. The pieces skip unknown
        // shapes, which is harmless because the problem is then not measured.
        m.shapeIds.push_back(block.shapeId.value_or(-1));
        m.blockSquares.push_back(shape != nullptr ? shape->cells.size() : 0);
        usable = usable && shape != nullptr && !shape->cells.empty();
        if (shape != nullptr) {
            problem.pieces.push_back(TilingPiece{{shape->cells}});
        }
    }
    // The unusable case holds a default effort, not an empty optional, which keeps it apart from a
    // measurement that gave no result.
    m.effort = usable ? MeasurePersonEffort(problem) : std::optional<PersonEffort>(PersonEffort{});
    return m;
}

}  // namespace

Validation ValidateLevels(const std::string& dataDir, const ValidationRules& rules) {
    Validation out;
    std::vector<std::string> shapeProblems;
    ShapeLibrary shapes = ReadShapeLibrary(DataFile(dataDir, kBlockShapesFile), &shapeProblems);
    for (const std::string& p : shapeProblems) {
        out.problems.push_back(std::string(kBlockShapesFile) + ": " + p);
    }
    std::string levelsFile = DataFile(dataDir, kLevelsFile);
    std::vector<FileWorld> worlds = ReadLevelFile(levelsFile);
    // Compares the section names in the file with what the reader took up, to report sections that
    // would otherwise be passed over in silence.
    for (const std::string& p : UnreachedSections(SectionNamesInFile(levelsFile), worlds)) {
        out.problems.push_back(std::string(kLevelsFile) + ": " + p);
    }
    // The count and the copy must be taken before the library is moved into the checker on the
    // line after them; Measure works on the copy.
    int shapeCount = static_cast<int>(shapes.shapes().size());
    ShapeLibrary measuring = shapes;
    LevelChecker checker(dataDir, std::move(shapes), rules.nodeLimit);
    // This refers to data reached through the checker, so the checker must stay alive while it is
    // used.
    const Globals& g = checker.globals();
    CheckWorlds(worlds, g, rules, &out);
    out.worlds = static_cast<int>(worlds.size());
    std::vector<MeasuredWorld> measured;
    for (const FileWorld& world : worlds) {
        size_t w = static_cast<size_t>(world.worldId);
        // A negative id turns into a huge unsigned number and is caught here too, before it can
        // index the colours. The world still counts in out.worlds, but its levels are neither
        // counted, checked nor judged.
        if (w >= g.GameRoomColors.size()) {
            out.problems.push_back("world " + std::to_string(world.worldId) +
                                   " has no game colour");
            continue;
        }
        MeasuredWorld m{world.worldId, w < g.WorldsNames.size() ? g.WorldsNames[w] : "", {}};
        for (const FileLevel& level : world.levels) {
            ++out.levels;
            for (const std::string& p : checker.problems(level, g.GameRoomColors[w])) {
                out.problems.push_back(LevelName(level) + ": " + p);
            }
            m.levels.push_back(Measure(level, measuring));
        }
        measured.push_back(std::move(m));
    }
    // Runs once, after the loop, since it needs every measured world together. The shape count is
    // that of the whole library, used or not.
    ContentVerdict verdict = JudgeContent(measured, shapeCount, rules.content);
    out.problems.insert(out.problems.end(), verdict.problems.begin(), verdict.problems.end());
    out.figures = FiguresReport(verdict);
    return out;
}

}  // namespace tessera::tools
