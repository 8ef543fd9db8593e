#pragma once

#include <optional>
#include <vector>

namespace tessera {

// A board tile, column first.
struct BoardCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// One block as the solver sees it: the cells of its shape relative to its origin, and a key
// that is equal for blocks of the same shape (such blocks are interchangeable while solving).
struct SolverPiece {
    std::vector<BoardCell> cells;
    int shapeKey = -1;
};

// A puzzle: silhouette tiles, the blocks, and for each block either the origin it must keep
// (it lies there now and stays) or nothing (it may go anywhere).
struct SolverPuzzle {
    std::vector<BoardCell> silhouette;
    std::vector<SolverPiece> pieces;
    std::vector<std::optional<BoardCell>> fixed;  // one entry per piece
};

// The origin of every block in a placement that puts all blocks on silhouette tiles without
// overlapping and keeps the fixed ones where they are; nothing when there is none (or when the
// search gives up after `nodeBudget` tries, which no level of the game's size comes near).
std::optional<std::vector<BoardCell>> SolveSilhouette(const SolverPuzzle& puzzle,
                                                      long nodeBudget = 2'000'000);

}  // namespace tessera
