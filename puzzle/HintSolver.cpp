/*
 * Fits pieces into a silhouette, without rotating them, by backtracking. SolveSilhouette lays the
 * fixed pieces on a grid, counts how many tiles may stay empty, and hands the loose pieces to
 * Search. Search takes the first free cell in reading order, tries each distinct shape on it, and
 * as a last choice leaves the cell empty while slack remains. A failed branch undoes its marks
 * before the next is tried.
 */
#include "puzzle/HintSolver.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace tessera {

namespace {

enum class Cell : unsigned char { Outside, Free, Covered, LeftEmpty };

// The silhouette's bounding box as a grid; cells outside it are Outside.
class SolverGrid {
  public:
    explicit SolverGrid(const std::vector<BoardCell>& silhouette) {
        for (const BoardCell& c : silhouette) {
            minX_ = std::min(minX_, c.x);
            minY_ = std::min(minY_, c.y);
            maxX_ = std::max(maxX_, c.x);
            maxY_ = std::max(maxY_, c.y);
        }
        // Gives an empty silhouette a box of width and height 0; the INT_MAX and INT_MIN start
        // values would overflow in width().
        if (silhouette.empty()) {
            minX_ = minY_ = 0;
            maxX_ = maxY_ = -1;
        }
        cells_.assign(static_cast<std::size_t>(width() * height()), Cell::Outside);
        for (const BoardCell& c : silhouette) {
            cells_[index(c)] = Cell::Free;
        }
    }

    Cell at(BoardCell c) const {
        if (c.x < minX_ || c.x > maxX_ || c.y < minY_ || c.y > maxY_) {
            return Cell::Outside;
        }
        return cells_[index(c)];
    }
    // Does no bounds check, so callers first make sure through at() that the cell lies in the box.
    void set(BoardCell c, Cell v) { cells_[index(c)] = v; }

    // The first free cell in reading order (rows top to bottom, each left to right).
    std::optional<BoardCell> firstFree(std::size_t* from) const {
        // Index 7 in a box 5 wide whose corner is (2, 3) stands for x = 2 + 7 % 5 = 4 and y = 3 +
        // 7 / 5 = 4.
        for (std::size_t i = *from; i < cells_.size(); ++i) {
            if (cells_[i] == Cell::Free) {
                *from = i;
                return BoardCell{minX_ + static_cast<int>(i) % width(),
                                 minY_ + static_cast<int>(i) / width()};
            }
        }
        *from = cells_.size();
        return std::nullopt;
    }

    int countFree() const {
        return static_cast<int>(std::count(cells_.begin(), cells_.end(), Cell::Free));
    }

  private:
    int width() const { return maxX_ - minX_ + 1; }
    int height() const { return maxY_ - minY_ + 1; }
    std::size_t index(BoardCell c) const {
        return static_cast<std::size_t>((c.y - minY_) * width() + (c.x - minX_));
    }

    int minX_ = INT_MAX;
    int minY_ = INT_MAX;
    int maxX_ = INT_MIN;
    int maxY_ = INT_MIN;
    std::vector<Cell> cells_;
};

// A piece with its cells in reading order, so that its first cell is the one that must cover
// the first free cell of the grid.
struct Piece {
    std::vector<BoardCell> cells;
    int shapeKey = -1;
    bool placed = false;
    BoardCell origin;
};

bool ReadingOrder(const BoardCell& a, const BoardCell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

class Search {
  public:
    Search(SolverGrid grid, std::vector<Piece> pieces, int slack, long budget)
        : grid_(std::move(grid)), pieces_(std::move(pieces)), slack_(slack), budget_(budget) {}

    bool run(std::size_t from) {
        // Each call costs one unit, and once the budget is spent every open branch fails. A false
        // result therefore means nothing was found, not that no solution exists.
        if (--budget_ < 0) {
            return false;
        }
        bool allPlaced =
            std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.placed; });
        if (allPlaced) {
            return true;
        }
        // from is this call's own copy, so backtracking restores it. Skipping earlier cells is
        // sound because a piece covers only the target and cells after it in reading order.
        std::optional<BoardCell> target = grid_.firstFree(&from);
        if (!target) {
            return false;
        }
        // A piece with the same key would fail on this cell in the same way, so each shape is
        // tried once per target. This relies on equal keys meaning equal cells.
        std::vector<int> triedShapes;
        for (Piece& piece : pieces_) {
            if (piece.placed ||
                std::count(triedShapes.begin(), triedShapes.end(), piece.shapeKey)) {
                continue;
            }
            triedShapes.push_back(piece.shapeKey);
            // For target (4, 2) and first cell (1, 0) the origin is (3, 2). front() is valid
            // because pieces without cells were marked as placed beforehand.
            BoardCell origin{target->x - piece.cells.front().x, target->y - piece.cells.front().y};
            if (!fits(piece, origin)) {
                continue;
            }
            mark(piece, origin, Cell::Covered);
            piece.placed = true;
            piece.origin = origin;
            if (run(from)) {
                return true;
            }
            piece.placed = false;
            mark(piece, origin, Cell::Free);
        }
        // When the blocks cover less than the silhouette, a tile may stay empty.
        if (slack_ > 0) {
            --slack_;
            // LeftEmpty makes firstFree pass over the cell and keeps later pieces off it.
            grid_.set(*target, Cell::LeftEmpty);
            if (run(from)) {
                return true;
            }
            grid_.set(*target, Cell::Free);
            ++slack_;
        }
        return false;
    }

    const std::vector<Piece>& pieces() const { return pieces_; }

  private:
    bool fits(const Piece& piece, BoardCell origin) const {
        return std::all_of(piece.cells.begin(), piece.cells.end(), [&](const BoardCell& c) {
            return grid_.at(BoardCell{origin.x + c.x, origin.y + c.y}) == Cell::Free;
        });
    }
    void mark(const Piece& piece, BoardCell origin, Cell v) {
        for (const BoardCell& c : piece.cells) {
            grid_.set(BoardCell{origin.x + c.x, origin.y + c.y}, v);
        }
    }

    SolverGrid grid_;
    std::vector<Piece> pieces_;
    int slack_;
    long budget_;
};

}  // namespace

// The result has one origin per piece, in the order of puzzle.pieces; fixed pieces get their given
// origin back.
std::optional<std::vector<BoardCell>> SolveSilhouette(const SolverPuzzle& puzzle, long nodeBudget) {
    SolverGrid grid(puzzle.silhouette);
    std::vector<Piece> pieces;
    int area = 0;
    for (std::size_t i = 0; i < puzzle.pieces.size(); ++i) {
        Piece p;
        p.cells = puzzle.pieces[i].cells;
        p.shapeKey = puzzle.pieces[i].shapeKey;
        if (p.cells.empty()) {
            p.placed = true;  // nothing to put anywhere
        }
        // Search relies on this order, because it puts the first cell of a piece on the first free
        // cell of the grid.
        std::sort(p.cells.begin(), p.cells.end(), ReadingOrder);
        // A fixed list shorter than the pieces is allowed; the pieces beyond its end count as
        // loose.
        std::optional<BoardCell> fixed =
            i < puzzle.fixed.size() ? puzzle.fixed[i] : std::optional<BoardCell>{};
        if (fixed && !p.placed) {
            for (const BoardCell& c : p.cells) {
                BoardCell at{fixed->x + c.x, fixed->y + c.y};
                if (grid.at(at) != Cell::Free) {
                    return std::nullopt;  // off the silhouette or on another block
                }
                grid.set(at, Cell::Covered);
            }
            p.placed = true;
            p.origin = *fixed;
        } else if (!p.placed) {
            area += static_cast<int>(p.cells.size());
        }
        pieces.push_back(std::move(p));
    }
    // With 20 tiles, 4 of them under fixed pieces, and 13 cells of loose pieces, slack is 16 - 13
    // = 3 tiles that may stay empty. A negative value means the loose pieces cannot all fit.
    int slack = grid.countFree() - area;
    if (slack < 0) {
        return std::nullopt;
    }
    Search search(std::move(grid), std::move(pieces), slack, nodeBudget);
    if (!search.run(0)) {
        return std::nullopt;
    }
    std::vector<BoardCell> origins;
    for (const Piece& p : search.pieces()) {
        origins.push_back(p.origin);
    }
    return origins;
}

}  // namespace tessera
