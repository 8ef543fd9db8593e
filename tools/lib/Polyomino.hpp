#pragma once

#include <compare>
#include <string>
#include <vector>

namespace tessera::tools {

// A square of a shape or a silhouette: column and row, both growing away from the top-left.
struct Cell {
    int column = 0;
    int row = 0;
    constexpr auto operator<=>(const Cell&) const = default;
};

// A set of cells, kept sorted row by row so that equal sets compare equal.
class Polyomino {
  public:
    Polyomino() = default;
    explicit Polyomino(std::vector<Cell> cells);

    const std::vector<Cell>& cells() const { return cells_; }
    int size() const { return static_cast<int>(cells_.size()); }
    bool empty() const { return cells_.empty(); }
    bool contains(Cell cell) const;

    // The occupied bounding box (0 wide and high when empty).
    int minColumn() const;
    int minRow() const;
    int width() const;
    int height() const;

    // Moved so that the leftmost occupied column and the topmost occupied row are 0.
    Polyomino normalized() const;
    Polyomino translated(int columns, int rows) const;
    // A quarter turn clockwise and a mirror image left to right, both normalised.
    Polyomino rotated() const;
    Polyomino mirrored() const;
    // True when every cell is reachable from every other through shared edges.
    bool connected() const;

    // Rows of '#' (occupied) and '.' (free) over the bounding box of the normalised shape.
    std::vector<std::string> picture() const;

    bool operator==(const Polyomino&) const = default;
    auto operator<=>(const Polyomino&) const = default;

  private:
    std::vector<Cell> cells_;
};

// Calls fn(columns, rows) for every translation of `shape` that keeps its bounding box within the
// bounding box of `region`, row by row and from the left.
template <class Fn>
void ForEachTranslationWithin(const Polyomino& region, const Polyomino& shape, Fn fn) {
    int fromX = region.minColumn() - shape.minColumn();
    int toX = region.minColumn() + region.width() - shape.minColumn() - shape.width();
    int fromY = region.minRow() - shape.minRow();
    int toY = region.minRow() + region.height() - shape.minRow() - shape.height();
    for (int y = fromY; y <= toY; ++y) {
        for (int x = fromX; x <= toX; ++x) {
            fn(x, y);
        }
    }
}

// Reads rows of '#' and '.'; any character but '#' counts as free. Rows may differ in length.
Polyomino PolyominoFromPicture(const std::vector<std::string>& rows);

// The distinct normalised shapes under quarter turns (and mirror images when asked), starting
// with the shape itself.
std::vector<Polyomino> Orientations(const Polyomino& shape, bool withMirrorImages);

// The shape's canonical form under turns and mirror images: two shapes look alike (one can be
// turned or flipped into the other) exactly when their free forms are equal.
Polyomino FreeForm(const Polyomino& shape);

// Every fixed polyomino (distinct under translation only) of 1 to maxSquares squares,
// normalised, ordered by size and then by their sorted cells.
std::vector<Polyomino> FixedPolyominoes(int maxSquares);

}  // namespace tessera::tools
