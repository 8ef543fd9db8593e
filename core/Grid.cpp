/*
 * Keeps the cells in one vector, row after row, with bounds checked on every read and write.
 */
#include "core/Grid.hpp"

#include <algorithm>

namespace tessera {

// A negative size becomes 0, which leaves no cell inside.
Grid::Grid(int columns, int rows, int fill)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), fill) {}

int Grid::at(int column, int row) const {
    if (!inside(column, row)) {
        return 0;
    }
    // With 4 columns, column 1 of row 2 is cell 2 * 4 + 1 = 9.
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
}

void Grid::set(int column, int row, int value) {
    if (inside(column, row)) {
        cells_[static_cast<std::size_t>(row) * columns_ + column] = value;
    }
}

void Grid::fill(int value) {
    std::fill(cells_.begin(), cells_.end(), value);
}

}  // namespace tessera
