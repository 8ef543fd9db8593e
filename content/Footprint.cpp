#include <algorithm>

#include "content/Content.hpp"

namespace tessera {

namespace {

// The span of occupied columns (or rows, `byRows`) over the first `columns` x `rows` cells,
// walked row by row: last - first + 1, which is -10000 when no cell is occupied.
int OccupiedSpan(const Grid& grid, int columns, int rows, bool byRows) {
    int first = 10000;
    int last = -1;
    // Cells outside the grid read as free, so the walk can stop at the grid's edge.
    rows = std::min(rows, grid.rows());
    columns = std::min(columns, grid.columns());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (grid.at(column, row) != 1) {
                continue;
            }
            int at = byRows ? row : column;
            if (at < first) {
                first = at;
            }
            if (at > last) {
                last = at;
            }
        }
    }
    return last - first + 1;
}

}  // namespace

int GridFootprintWidth(const Grid& grid, int columns, int rows) {
    return OccupiedSpan(grid, columns, rows, false);
}

int GridFootprintHeight(const Grid& grid, int columns, int rows) {
    return OccupiedSpan(grid, columns, rows, true);
}

int GetMinimalSolutionWidth_inTiles(const LevelTransfer& level) {
    return GridFootprintWidth(level.solution, level.solutionWidth, level.solutionHeight);
}

int GetMinimalBlockWidth_inTiles(const BlockTransfer& block) {
    if (!block.shapeInfo) {
        return GridFootprintWidth(Grid(), 0, 0);
    }
    const ShapeTransfer& s = *block.shapeInfo;
    return GridFootprintWidth(s.shape, s.shapeSize, s.shapeSize);
}

int GetMinimalBlockHeight_inTiles(const BlockTransfer& block) {
    if (!block.shapeInfo) {
        return GridFootprintHeight(Grid(), 0, 0);
    }
    const ShapeTransfer& s = *block.shapeInfo;
    return GridFootprintHeight(s.shape, s.shapeSize, s.shapeSize);
}

}  // namespace tessera
