#pragma once

#include <string>
#include <vector>

namespace tessera::tools {

// A block shape as the block-shape file holds it: a square grid `size` cells wide, written
// row-major as digits ("1" for a square), its squares touching row 0 and column 0.
struct CatalogShape {
    int size = 0;
    std::string text;
    bool operator==(const CatalogShape&) const = default;
};

// Every fixed polyomino (no rotation, no mirroring) of 1 to `maxSquares` squares, each in the
// smallest square grid that holds it, ordered by number of squares, then height, then width,
// then grid text from the fullest first rows down.
std::vector<CatalogShape> BlockShapeCatalog(int maxSquares);

// The text of block_shapes.ini for a catalog: sections "block_0", "block_1", ... in order.
std::string BlockShapesIniText(const std::vector<CatalogShape>& shapes);

}  // namespace tessera::tools
