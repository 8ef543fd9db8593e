/*
 * Builds the same sorted, indexed shape list from three sources: a shape file, records already in
 * memory, or generated polyominoes. Each source fills a plain vector and hands it to the
 * ShapeLibrary constructor, which sorts it and derives the two lookup maps. The maps are not
 * updated after that, so the vector must keep its order. Unusable input is dropped before it gets
 * that far, and only the file reader reports it.
 */
#include "tools/lib/ShapeLibrary.hpp"

#include <algorithm>

#include "content/Content.hpp"
#include "content/SectionNames.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"

namespace tessera::tools {

namespace {

constexpr int kLastShapeId = 200;

// Squares keep their place in the grid and are not moved to its corner, so the same figure drawn
// one column further right is a different key for idOf.
Polyomino CellsOfGrid(const Grid& grid, int size) {
    std::vector<Cell> cells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (grid.at(column, row) == 1) {
                cells.push_back(Cell{column, row});
            }
        }
    }
    return Polyomino(std::move(cells));
}

std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Why a shape's size and text cannot be used, or an empty text.
std::string ShapeTextProblem(double size, const std::string& text) {
    // This also catches the -1 that ReadShapeLibrary uses for a missing key; the cast turns away
    // fractions such as 2.5.
    if (size < 1 || size != static_cast<int>(size)) {
        return "shape_size is missing or not a whole number above 0";
    }
    size_t expected = static_cast<size_t>(size) * static_cast<size_t>(size);
    if (text.size() != expected) {
        return "shape has " + std::to_string(text.size()) + " digits, not " +
               std::to_string(expected);
    }
    if (text.find_first_not_of("01") != std::string::npos) {
        return "shape has a character that is not 0 or 1";
    }
    return "";
}

}  // namespace

ShapeLibrary::ShapeLibrary(std::vector<LibraryShape> shapes) : shapes_(std::move(shapes)) {
    // Sorting must come before the maps are filled: emplace keeps the first entry for a key, so if
    // ids 3 and 8 have the same squares, idOf gives 3. byId_ stores positions in the sorted
    // vector.
    std::sort(shapes_.begin(), shapes_.end(),
              [](const LibraryShape& a, const LibraryShape& b) { return a.id < b.id; });
    for (size_t i = 0; i < shapes_.size(); ++i) {
        byId_.emplace(shapes_[i].id, i);
        byCells_.emplace(shapes_[i].cells, shapes_[i].id);
    }
}

// The pointer leads into shapes_, so it is good only while this library lives and is not assigned
// to.
const LibraryShape* ShapeLibrary::byId(int id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &shapes_[found->second];
}

std::optional<int> ShapeLibrary::idOf(const Polyomino& cells) const {
    auto found = byCells_.find(cells);
    if (found == byCells_.end()) {
        return std::nullopt;
    }
    return found->second;
}

int ShapeLibrary::largestSquares() const {
    int largest = 0;
    for (const LibraryShape& s : shapes_) {
        largest = std::max(largest, s.cells.size());
    }
    return largest;
}

ShapeLibrary ReadShapeLibrary(const std::string& path, std::vector<std::string>* problems) {
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    IniStorage ini(log);
    ini.open(path);
    std::vector<LibraryShape> shapes;
    for (int id = 0; id <= kLastShapeId; ++id) {
        std::string section = ShapeSection(id);
        if (!ini.sectionExists(section)) {
            continue;
        }
        double size = ini.readReal(section, "shape_size", -1);
        // A missing text reads as "null", which is refused at any size: even for size 2, where
        // four characters fit, its letters are not 0 or 1.
        std::string text = Unquoted(ini.readString(section, "shape", "null"));
        std::string problem = ShapeTextProblem(size, text);
        if (!problem.empty()) {
            problems->push_back("[" + section + "] " + problem);
            continue;
        }
        int side = static_cast<int>(size);
        // DecodeGrid gets only text that passed the check, so it has exactly side x side digits.
        shapes.push_back(LibraryShape{id, side, CellsOfGrid(DecodeGrid(text, side), side)});
    }
    ini.close();
    return ShapeLibrary(std::move(shapes));
}

ShapeLibrary ShapeLibraryFromRecords(const std::vector<ShapeRef>& records) {
    std::vector<LibraryShape> shapes;
    for (const ShapeRef& r : records) {
        // Null records and those without a positive size are skipped silently.
        if (r != nullptr && r->shapeSize > 0) {
            shapes.push_back(
                LibraryShape{r->shapeId, r->shapeSize, CellsOfGrid(r->shape, r->shapeSize)});
        }
    }
    return ShapeLibrary(std::move(shapes));
}

ShapeLibrary GeneratedShapeLibrary() {
    std::vector<LibraryShape> shapes;
    for (const Polyomino& p : FixedPolyominoes(5)) {
        // The id is the count of shapes so far, so ids run from 0 without gaps.
        int id = static_cast<int>(shapes.size());
        shapes.push_back(LibraryShape{id, std::max(p.width(), p.height()), p});
    }
    return ShapeLibrary(std::move(shapes));
}

}  // namespace tessera::tools
