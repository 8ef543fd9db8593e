#pragma once

#include <vector>

namespace tessera {

// A grid of numbers indexed by column first and row second, both from 0. Reads outside the
// grid give 0 and writes outside it are ignored, so no caller can step outside.
class Grid {
  public:
    Grid() : Grid(1, 1) {}
    Grid(int columns, int rows, int fill = 0);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns_ && row < rows_;
    }
    int at(int column, int row) const;
    void set(int column, int row, int value);
    void fill(int value);
    bool operator==(const Grid&) const = default;

  private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> cells_;
};

}  // namespace tessera
