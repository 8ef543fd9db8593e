/*
 * Loads the block shapes and the world selection page shapes through one shared path, and finds a
 * block shape by id. LoadShapeFile tries a fixed range of ids, ReadShape checks and decodes each
 * section, and block shapes are then moved into the grid's corner. A shape that fails a check is
 * reported and left out, so a list position need not equal a shape id.
 */
#include <algorithm>
#include <memory>

#include "content/Content.hpp"
#include "content/ContentReading.hpp"
#include "content/SectionNames.hpp"

namespace tessera {

namespace {

constexpr const char* kLeftOut = "the shape is left out";

void ReportLeftOut(const ContentSection& section, const std::string& key,
                   const std::string& problem) {
    section.report(key, problem + "; " + kLeftOut);
}

// Moves the occupied cells so that they start in column 0 and row 0.
Grid ShiftedToCorner(const Grid& grid, int left, int top) {
    // The cells go to a new grid, since moving them in place could overwrite cells not yet read.
    // With `left` 1 and `top` 2, cell (2, 3) goes to (1, 1).
    Grid shifted(grid.columns(), grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            shifted.set(column - left, row - top, grid.at(column, row));
        }
    }
    return shifted;
}

// Block shapes must have a square and start in the grid's top-left corner: the layout and the
// occupancy walk a block only over its footprint from cell (0, 0).
bool KeepBlockShapeInCorner(const ContentSection& section, const std::string& key,
                            ShapeTransfer& shape) {
    int size = shape.shapeSize;
    // This test comes first because the search below needs at least one occupied cell; without
    // one, `left` and `top` would stay at `size`.
    if (GridFootprintWidth(shape.shape, size, size) <= 0) {
        ReportLeftOut(section, key, "has no square");
        return false;
    }
    // Both start one past the last index, so the first occupied cell lowers them. For size 3 and
    // the text "000011010" the occupied cells are (1, 1), (2, 1) and (1, 2), so both end at 1 and
    // the shape becomes "110100000".
    int left = size;
    int top = size;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (shape.shape.at(column, row) == 1) {
                left = std::min(left, column);
                top = std::min(top, row);
            }
        }
    }
    if (left > 0 || top > 0) {
        section.report(key, "does not start in row 0 and column 0; moved to the top-left corner");
        shape.shape = ShiftedToCorner(shape.shape, left, top);
    }
    return true;
}

ShapeRef ReadShape(const ContentSection& section, int id, const std::string& key, bool blockShape) {
    std::optional<int> size = section.positiveNumber("shape_size", kLeftOut);
    if (!size) {
        return nullptr;
    }
    if (!section.has(key)) {
        ReportLeftOut(section, key, "is missing");
        return nullptr;
    }
    std::string text = section.text(key, "null");
    std::string problem = DigitTextProblem(text);
    // The product is taken in long long because it can exceed int: a size of 50000 asks for
    // 2500000000 digits. A size of 3 asks for 9.
    long long expected = static_cast<long long>(*size) * *size;
    if (problem.empty() && static_cast<long long>(text.size()) != expected) {
        problem = "has " + std::to_string(text.size()) +
                  " digits, not shape_size x shape_size = " + std::to_string(expected);
    }
    if (!problem.empty()) {
        ReportLeftOut(section, key, problem);
        return nullptr;
    }
    auto shape = std::make_shared<ShapeTransfer>();
    shape->shapeId = id;
    shape->shapeSize = *size;
    shape->shape = DecodeGrid(text, *size);
    // Runs after decoding because it measures the grid and may replace it.
    if (blockShape && !KeepBlockShapeInCorner(section, key, *shape)) {
        return nullptr;
    }
    return shape;
}

std::vector<ShapeRef> LoadShapeFile(const ContentSource& content, const char* file, int lastId,
                                    std::string (*sectionName)(int), const std::string& key,
                                    bool blockShapes) {
    std::vector<ShapeRef> shapes;
    // `lastId` is included, and a missing section is skipped instead of ending the walk, so ids
    // may have gaps. A section with an id above `lastId` is never looked at.
    for (int id = 0; id <= lastId; ++id) {
        ContentSection section(content, file, sectionName(id));
        if (!section.exists()) {
            continue;
        }
        if (ShapeRef shape = ReadShape(section, id, key, blockShapes)) {
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

}  // namespace

std::vector<ShapeRef> LoadShapes(const ContentSource& content) {
    return LoadShapeFile(content, kBlockShapesFile, 200, ShapeSection, "shape", true);
}

std::vector<ShapeRef> LoadWorldSelectionPageShapes(const ContentSource& content) {
    // The last argument turns the corner step off: these shapes keep their place in the grid, and
    // one without an occupied cell is accepted.
    return LoadShapeFile(content, kWorldShapesFile, 50, WorldShapeSection, "world_room_shape",
                         false);
}

ShapeRef GetShapeTransferObj(const ContentSource& content, int shapeId) {
    // Shapes are compared by their id and not used by index, since left-out shapes shift the
    // positions. An id of -1, from a block without a usable "shape_id", matches no loaded shape
    // and ends at the message box.
    for (const ShapeRef& shape : content.blockShapes) {
        if (shape && shape->shapeId == shapeId) {
            return shape;
        }
    }
    content.messageBox(
        "GetShapeTransferObj: Nie znaleziono ksztaltu o id = " + std::to_string(shapeId) +
        ". Sprawdz, czy ksztalt o tym id znajduje sie w block_shapes.ini");
    return nullptr;
}

}  // namespace tessera
