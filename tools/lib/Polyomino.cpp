/*
 * Implements cell sets and the operations that generate and compare shapes. The constructor sorts
 * and removes duplicates, and moves, turns and flips build their results through it, so every
 * shape keeps one row-by-row form. Lookup, bounds and equality rely on that form. Orientations,
 * FreeForm and FixedPolyominoes also normalise, so that position plays no part in telling shapes
 * apart.
 */
#include "tools/lib/Polyomino.hpp"

#include <algorithm>
#include <set>

namespace tessera::tools {

namespace {

// Differs from Cell's own comparison, which puts column first. Sorting and binary search must both
// use this one.
bool RowMajor(const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

Polyomino::Polyomino(std::vector<Cell> cells) : cells_(std::move(cells)) {
    std::sort(cells_.begin(), cells_.end(), RowMajor);
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    cells_.erase(std::unique(cells_.begin(), cells_.end()), cells_.end());
}

bool Polyomino::contains(Cell cell) const {
    return std::binary_search(cells_.begin(), cells_.end(), cell, RowMajor);
}

int Polyomino::minColumn() const {
    // Cells are sorted by row, so the leftmost one can be anywhere and all are scanned. The rows
    // need just the first and last cell.
    int result = cells_.empty() ? 0 : cells_.front().column;
    for (const Cell& c : cells_) {
        result = std::min(result, c.column);
    }
    return result;
}

int Polyomino::minRow() const {
    return cells_.empty() ? 0 : cells_.front().row;
}

int Polyomino::width() const {
    if (cells_.empty()) {
        return 0;
    }
    int right = cells_.front().column;
    for (const Cell& c : cells_) {
        right = std::max(right, c.column);
    }
    return right - minColumn() + 1;
}

int Polyomino::height() const {
    return cells_.empty() ? 0 : cells_.back().row - cells_.front().row + 1;
}

Polyomino Polyomino::normalized() const {
    return translated(-minColumn(), -minRow());
}

Polyomino Polyomino::translated(int columns, int rows) const {
    std::vector<Cell> moved;
    moved.reserve(cells_.size());
    for (const Cell& c : cells_) {
        moved.push_back(Cell{c.column + columns, c.row + rows});
    }
    return Polyomino(std::move(moved));
}

Polyomino Polyomino::rotated() const {
    // (column, row) -> (-row, column) turns clockwise on a y-down grid.
    std::vector<Cell> turned;
    turned.reserve(cells_.size());
    for (const Cell& c : cells_) {
        // Turning makes columns negative or zero: (0,2) becomes (-2,0). Normalising afterwards
        // brings the shape back to the origin.
        turned.push_back(Cell{-c.row, c.column});
    }
    return Polyomino(std::move(turned)).normalized();
}

Polyomino Polyomino::mirrored() const {
    std::vector<Cell> flipped;
    flipped.reserve(cells_.size());
    for (const Cell& c : cells_) {
        flipped.push_back(Cell{-c.column, c.row});
    }
    return Polyomino(std::move(flipped)).normalized();
}

bool Polyomino::connected() const {
    if (cells_.empty()) {
        return true;
    }
    // A flood fill from the first cell. The set admits a cell to the list once, so the loop ends,
    // and the shape is connected if the fill reached as many cells as it holds.
    std::set<Cell> seen{cells_.front()};
    std::vector<Cell> todo{cells_.front()};
    while (!todo.empty()) {
        Cell c = todo.back();
        todo.pop_back();
        for (Cell n : {Cell{c.column + 1, c.row}, Cell{c.column - 1, c.row},
                       Cell{c.column, c.row + 1}, Cell{c.column, c.row - 1}}) {
            if (contains(n) && seen.insert(n).second) {
                todo.push_back(n);
            }
        }
    }
    return seen.size() == cells_.size();
}

std::vector<std::string> Polyomino::picture() const {
    Polyomino n = normalized();
    std::vector<std::string> rows(n.height(), std::string(n.width(), '.'));
    for (const Cell& c : n.cells()) {
        rows[c.row][c.column] = '#';
    }
    return rows;
}

Polyomino PolyominoFromPicture(const std::vector<std::string>& rows) {
    std::vector<Cell> cells;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            if (rows[row][column] == '#') {
                cells.push_back(Cell{column, row});
            }
        }
    }
    return Polyomino(std::move(cells));
}

std::vector<Polyomino> Orientations(const Polyomino& shape, bool withMirrorImages) {
    std::vector<Polyomino> result;
    // A linear search rather than a set keeps the order of discovery, with the unturned shape
    // first. Symmetric shapes give fewer results: a square gives 1, a straight domino 2, and an L
    // of four squares 4, or 8 with mirror images.
    auto add = [&result](const Polyomino& p) {
        if (std::find(result.begin(), result.end(), p) == result.end()) {
            result.push_back(p);
        }
    };
    Polyomino turned = shape.normalized();
    for (int i = 0; i < 4; ++i, turned = turned.rotated()) {
        add(turned);
    }
    if (withMirrorImages) {
        turned = shape.mirrored();
        for (int i = 0; i < 4; ++i, turned = turned.rotated()) {
            add(turned);
        }
    }
    return result;
}

Polyomino FreeForm(const Polyomino& shape) {
    std::vector<Polyomino> all = Orientations(shape, true);
    // Look-alike shapes produce the same set of orientations, so they share its smallest member.
    // The list holds at least one entry even for an empty shape, so the dereference is valid.
    return *std::min_element(all.begin(), all.end());
}

// Builds each size from the one before by adding a neighbouring square in every free spot. This
// misses none, because any connected shape of two or more squares has one that can be removed
// without splitting it. The layers hold 1, 2 and 6 shapes for sizes 1 to 3, so a maximum of 3
// returns 9, and a maximum below 1 returns none.
std::vector<Polyomino> FixedPolyominoes(int maxSquares) {
    std::vector<Polyomino> result;
    std::set<Polyomino> layer;
    if (maxSquares >= 1) {
        layer.insert(Polyomino({Cell{0, 0}}));
    }
    for (int size = 1; size <= maxSquares && !layer.empty(); ++size) {
        result.insert(result.end(), layer.begin(), layer.end());
        if (size == maxSquares) {
            break;
        }
        std::set<Polyomino> next;
        for (const Polyomino& p : layer) {
            for (const Cell& c : p.cells()) {
                for (Cell n : {Cell{c.column + 1, c.row}, Cell{c.column - 1, c.row},
                               Cell{c.column, c.row + 1}, Cell{c.column, c.row - 1}}) {
                    if (!p.contains(n)) {
                        std::vector<Cell> grown = p.cells();
                        grown.push_back(n);
                        // The same shape arises from several parents and at different offsets.
                        // Normalising first lets the set merge them, and its ordering gives the
                        // order within a size.
                        next.insert(Polyomino(std::move(grown)).normalized());
                    }
                }
            }
        }
        layer = std::move(next);
    }
    return result;
}

}  // namespace tessera::tools
