#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/lib/PersonModel.hpp"
#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// A level as the rules of the whole content see it: its place, its name, its silhouette, its
// blocks' shapes (by id, in block id order, with their squares) and the person model's effort
// (nothing when it could not be measured).
struct MeasuredLevel {
    int worldId = -1;
    int levelId = -1;
    std::string name;
    Polyomino silhouette;
    std::vector<int> shapeIds;
    std::vector<int> blockSquares;
    std::optional<PersonEffort> effort;
};

struct MeasuredWorld {
    int worldId = -1;
    std::string name;
    std::vector<MeasuredLevel> levels;
};

// What the levels must be as a whole: difficulty by the person model rising within every
// world and from world to world, shapes in use, distinct levels and pictures. A rule with its
// number at 0 (or below) is not applied.
struct ContentRules {
    // Within each world, the rank correlation of level position and guesses.
    double minRankCorrelation = 0.8;
    // Each world's median of guesses lies above the previous world's.
    bool risingMedians = true;
    // From this world on, no level of a world's second half needs fewer guesses than the
    // median of the world's first quarter.
    int firstWorldWithFloor = 1;
    // The first levels of world 0 teach: 2 or 3 blocks, no guess.
    int teachingLevels = 5;
    int minShapesUsed = 85;
    // By world id: the least share of blocks with five squares.
    std::map<int, double> minFiveSquareShare{{4, 0.4}, {5, 0.4}};
    // No two levels of a world use the same blocks (as a multiset of shapes).
    bool distinctBlockSets = true;
    // No two silhouettes of the game are more alike than this (see SilhouetteLikeness).
    double mostLikeness = 0.85;
    bool namesRequired = true;

    // Only the rules that judge one level against another: names, block sets, likeness.
    static ContentRules PairsOnly();
};

struct WorldFigures {
    int worldId = -1;
    std::string name;
    int levels = 0;
    std::vector<double> guesses;  // the curve, level by level
    double median = 0;
    double least = 0;
    double most = 0;
    double rankCorrelation = 0;
    int shapesUsed = 0;
    int blocks = 0;
    double fiveSquareShare = 0;
};

struct ContentVerdict {
    std::vector<WorldFigures> worlds;
    int shapesUsed = 0;
    int shapesInFile = 0;
    // Each "world 1 level 30 needs 1.00 guesses, fewer than ...", naming every level it is
    // about.
    std::vector<std::string> problems;
};

ContentVerdict JudgeContent(const std::vector<MeasuredWorld>& worlds, int shapesInFile,
                            const ContentRules& rules);

// The figures of every world as a table, then each world's curve of guesses.
std::string FiguresReport(const ContentVerdict& verdict);

}  // namespace tessera::tools
