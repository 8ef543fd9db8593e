#include "tools/lib/BlockShapeCatalog.hpp"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace tessera::tools {

namespace {

using Cells = std::set<std::pair<int, int>>;  // (column, row)

// Shifts the cells so that the smallest column and the smallest row are 0.
Cells Normalised(const Cells& cells) {
    int left = cells.begin()->first;
    int top = cells.begin()->second;
    for (const auto& [column, row] : cells) {
        left = std::min(left, column);
        top = std::min(top, row);
    }
    Cells out;
    for (const auto& [column, row] : cells) {
        out.insert({column - left, row - top});
    }
    return out;
}

// Every normalised polyomino with one square more than those of `smaller`.
std::set<Cells> Grown(const std::set<Cells>& smaller) {
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::set<Cells> grown;
    for (const Cells& cells : smaller) {
        for (const auto& [column, row] : cells) {
            for (const auto& step : kSteps) {
                Cells bigger = cells;
                if (bigger.insert({column + step[0], row + step[1]}).second) {
                    grown.insert(Normalised(bigger));
                }
            }
        }
    }
    return grown;
}

struct Measured {
    int squares;
    int height;
    int width;
    CatalogShape shape;
};

Measured Measure(const Cells& cells) {
    int width = 0;
    int height = 0;
    for (const auto& [column, row] : cells) {
        width = std::max(width, column + 1);
        height = std::max(height, row + 1);
    }
    int size = std::max(width, height);
    std::string text(static_cast<std::size_t>(size * size), '0');
    for (const auto& [column, row] : cells) {
        text[static_cast<std::size_t>(row * size + column)] = '1';
    }
    return {static_cast<int>(cells.size()), height, width, {size, text}};
}

bool ComesFirst(const Measured& a, const Measured& b) {
    if (std::tie(a.squares, a.height, a.width) != std::tie(b.squares, b.height, b.width)) {
        return std::tie(a.squares, a.height, a.width) < std::tie(b.squares, b.height, b.width);
    }
    return a.shape.text > b.shape.text;
}

}  // namespace

std::vector<CatalogShape> BlockShapeCatalog(int maxSquares) {
    std::vector<Measured> measured;
    std::set<Cells> current = {Cells{{0, 0}}};
    for (int squares = 1; squares <= maxSquares; ++squares) {
        for (const Cells& cells : current) {
            measured.push_back(Measure(cells));
        }
        current = Grown(current);
    }
    std::sort(measured.begin(), measured.end(), ComesFirst);
    std::vector<CatalogShape> shapes;
    for (Measured& m : measured) {
        shapes.push_back(std::move(m.shape));
    }
    return shapes;
}

std::string BlockShapesIniText(const std::vector<CatalogShape>& shapes) {
    std::string text =
        "; Every fixed polyomino of 1 to 5 squares, each in the smallest square grid that holds\n"
        "; it, touching row 0 and column 0. Written by tools/make_block_shapes: do not edit.\n";
    for (std::size_t id = 0; id < shapes.size(); ++id) {
        text += "\n[block_" + std::to_string(id) + "]\n";
        text += "shape_size=" + std::to_string(shapes[id].size) + "\n";
        text += "shape=" + shapes[id].text + "\n";
    }
    return text;
}

}  // namespace tessera::tools
