#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/lib/LevelCut.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {

// What a cut should be like. A cut is kept only when the solver proves the count of its
// solutions (within the node limit) and every rule here holds.
struct CutGoal {
    int minBlocks = 2;
    int maxBlocks = 3;
    int minSquares = 1;  // per block
    int maxSquares = 5;
    std::uint64_t maxSolutions = 1000;  // distinct pictures, twins interchangeable
    int minLookAlikePairs = 0;
    int maxTwinPairs = 1000;
    std::uint64_t nodeLimit = 2'000'000;
    int attempts = 200;
    // Among the cuts kept, the one whose guesses (by the person model) are nearest; without
    // it, the one with the most guesses.
    std::optional<double> targetGuesses;
    // A last test of the level as a whole (that it fits the board, say), asked only of cuts
    // that meet every rule above and would be kept over the best one so far.
    std::function<bool(const std::vector<CutBlock>&, const Difficulty&)> accept;
};

struct Cut {
    std::vector<CutBlock> blocks;  // in the order they were cut
    Difficulty difficulty;
};

// Splits the silhouette into pieces of 1 to maxSquares squares: random merges of neighbouring
// pieces, those below minSquares first and then mostly the smallest, until `blocks` pieces are
// left. Nothing when the merges get stuck; pieces may still be below minSquares.
std::optional<std::vector<Polyomino>> RandomPartition(const Polyomino& silhouette, int blocks,
                                                      int minSquares, int maxSquares,
                                                      std::uint64_t seed);

// Tries `attempts` random partitions (seeded from `seed`, so the same arguments give the same
// cuts), turns each into blocks of the library's shapes and keeps every cut that meets the
// goal's rules (not its target or last test), each cut once, in the order they were found.
std::vector<Cut> CutCandidates(const Polyomino& silhouette, const ShapeLibrary& shapes,
                               const CutGoal& goal, std::uint64_t seed);

// The best of the candidates by the goal's target, among those that pass its last test.
std::optional<Cut> CutSilhouette(const Polyomino& silhouette, const ShapeLibrary& shapes,
                                 const CutGoal& goal, std::uint64_t seed);

}  // namespace tessera::tools
