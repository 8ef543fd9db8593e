#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Records.hpp"
#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// A block shape of the shape file: its id, the side of its square grid and its squares in grid
// coordinates (column, row from the grid's cell (0, 0)).
struct LibraryShape {
    int id = -1;
    int gridSize = 0;
    Polyomino cells;
};

// The block shapes that levels may use, looked up by id or by their squares.
class ShapeLibrary {
  public:
    ShapeLibrary() = default;
    explicit ShapeLibrary(std::vector<LibraryShape> shapes);

    const std::vector<LibraryShape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }
    const LibraryShape* byId(int id) const;
    // The lowest id whose squares are exactly these, in grid coordinates.
    std::optional<int> idOf(const Polyomino& cells) const;
    int largestSquares() const;

  private:
    std::vector<LibraryShape> shapes_;
    std::map<int, size_t> byId_;
    std::map<Polyomino, int> byCells_;
};

// Reads a block-shape file by its own rules ("block_" + id for ids 0 to 200, "shape_size",
// "shape"), without repairing anything: a section whose size or text is unusable is left out
// and described in `problems` ("[block_7] shape has 8 digits, not 9").
ShapeLibrary ReadShapeLibrary(const std::string& path, std::vector<std::string>* problems);

// The shapes the game loaded (its blockShapes list).
ShapeLibrary ShapeLibraryFromRecords(const std::vector<ShapeRef>& records);

// Every fixed polyomino of 1 to 5 squares in the smallest square grid that holds it, numbered
// from 0 in the order of FixedPolyominoes: a stand-in where no shape file is at hand.
ShapeLibrary GeneratedShapeLibrary();

}  // namespace tessera::tools
