/*
 * Turns planned cuts into finished level designs and prints their figures as a table.
 * GenerateLevels takes each world's name and colour from the game's settings, and Design rebuilds
 * each level from its picture and cut, checks that the two agree, measures the difficulty and
 * picks the colours. A level that fails is reported and skipped while the others carry on. The
 * rest are sorted by difficulty within their world, so a level's final number can differ from its
 * place in the cuts.
 */
#include "tools/lib/LevelGenerator.hpp"

#include <algorithm>
#include <cstdio>

#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/BoardProbe.hpp"
#include "tools/lib/Silhouettes.hpp"

namespace tessera::tools {

namespace {

// Bounds on the solver's work for one level; when a count stops at a limit, Difficulty::exact is
// false.
constexpr std::uint64_t kSolutionLimit = 1'000'000;
constexpr std::uint64_t kNodeLimit = 20'000'000;

std::string LevelName(size_t world, size_t level, const std::string& picture) {
    return "world " + std::to_string(world) + " level " + std::to_string(level) + " (" + picture +
           ")";
}

// The level of a cut, or the reason there is none.
std::optional<LevelDesign> Design(const PlannedCut& cut, Color colour, std::string* problem) {
    std::optional<SilhouettePicture> picture = FindSilhouettePicture(cut.picture);
    if (!picture) {
        *problem = "there is no such picture";
        return std::nullopt;
    }
    Polyomino silhouette = SilhouetteCells(*picture);
    Polyomino covered = SilhouetteOfCut(cut);
    // The cut may lie anywhere in its own coordinates, so only its normalized form is compared
    // with the picture.
    if (covered.normalized() != silhouette) {
        *problem = "its cut no longer matches its picture";
        return std::nullopt;
    }
    LevelDesign level;
    level.picture = cut.picture;
    level.silhouette = silhouette;
    level.colour = colour;
    level.seed = cut.seed;
    std::vector<CutBlock> blocks = cut.blocks;
    for (CutBlock& b : blocks) {
        // Moves the blocks by the same offset that normalizing takes off the silhouette: if the
        // cut starts at column 2, a block at column 5 goes to column 3.
        b.column -= covered.minColumn();
        b.row -= covered.minRow();
    }
    level.difficulty = MeasureDifficulty(silhouette, blocks, kSolutionLimit, kNodeLimit);
    std::vector<Color> colours =
        ChooseBlockColours(static_cast<int>(blocks.size()), colour, cut.seed);
    for (size_t i = 0; i < blocks.size(); ++i) {
        level.blocks.push_back(
            LevelBlock{blocks[i].shapeId, colours[i], blocks[i].column, blocks[i].row});
    }
    return level;
}

}  // namespace

GeneratedLevels GenerateLevels(const PlannedCuts& cuts, const std::string& shapesFile) {
    Globals g = GameSettings(shapesFile);
    GeneratedLevels out;
    for (size_t w = 0; w < cuts.size(); ++w) {
        WorldDesign world;
        // A world beyond the game's own list keeps the name stored with its cuts; its colour falls
        // back to the general background colour.
        world.name = w < g.WorldsNames.size() ? g.WorldsNames[w] : cuts[w].name;
        Color colour =
            w < g.GameRoomColors.size() ? g.GameRoomColors[w] : g.NonGameRoomBackgroundColor;
        for (size_t l = 0; l < cuts[w].levels.size(); ++l) {
            const PlannedCut& cut = cuts[w].levels[l];
            std::string problem;
            std::optional<LevelDesign> level = Design(cut, colour, &problem);
            if (!level) {
                // The number given is the level's place in the cuts, before sorting, so it leads
                // back to the right entry there.
                out.failures.push_back(LevelName(w, l, cut.picture) + ": " + problem);
                continue;
            }
            world.levels.push_back(std::move(*level));
        }
        std::stable_sort(world.levels.begin(), world.levels.end(),
                         [](const LevelDesign& a, const LevelDesign& b) {
                             const Difficulty& x = a.difficulty;
                             const Difficulty& y = b.difficulty;
                             // Placements decide only between equal guesses, which matters for
                             // levels that need no guess at all.
                             return x.guesses != y.guesses ? x.guesses < y.guesses
                                                           : x.placements < y.placements;
                         });
        out.worlds.push_back(std::move(world));
    }
    return out;
}

std::string LevelFactsTable(const LevelSet& worlds) {
    std::string table =
        "world   level picture            blocks squares largest alike twins solutions     "
        "nodes guesses placements\n";
    char line[200];
    for (const WorldDesign& world : worlds) {
        for (size_t l = 0; l < world.levels.size(); ++l) {
            const LevelDesign& level = world.levels[l];
            const Difficulty& d = level.difficulty;
            std::snprintf(
                line, sizeof line, "%-7s %5zu %-18s %6d %7d %7d %5d %5d %9llu %9llu %7.2f %10.2f\n",
                world.name.c_str(), l, level.picture.c_str(), d.blocks, d.squares, d.largest,
                d.lookAlikePairs, d.twinPairs, static_cast<unsigned long long>(d.solutions),
                static_cast<unsigned long long>(d.nodes), d.guesses, d.placements);
            table += line;
        }
    }
    return table;
}

}  // namespace tessera::tools
