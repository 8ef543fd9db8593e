/*
 * Solves a tiling as an exact cover: each region cell and each piece kind becomes a column, and
 * each translation of an orientation that stays inside the region becomes a row through its kind's
 * column and the cells it fills. The constructor builds the whole matrix out of index-linked
 * vectors; run then searches it recursively, unlinking columns as placements are taken and
 * relinking them in exact reverse order on the way back. One tally, consulted before each
 * placement, can stop the search and yields the result.
 */
#include <algorithm>

#include "tools/lib/TilingEngines.hpp"

namespace tessera::tools {

namespace {

// Maps region cells to dense column numbers 0 .. cells - 1.
class CellIndex {
  public:
    explicit CellIndex(const Polyomino& region)
        : left_(region.minColumn()),
          top_(region.minRow()),
          width_(region.width()),
          height_(region.height()),
          index_(static_cast<size_t>(width_) * height_, -1) {
        int next = 0;
        for (const Cell& c : region.cells()) {
            index_[offset(c)] = next++;
        }
    }
    // Gives -1 outside the bounding box and also for holes within it. The box test must come
    // before offset: with width 4, x = 4 in row 0 would otherwise read slot 4, the first cell of
    // row 1.
    int operator()(Cell c) const {
        int x = c.column - left_;
        int y = c.row - top_;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return -1;
        }
        return index_[offset(c)];
    }

  private:
    size_t offset(Cell c) const {
        return static_cast<size_t>(c.row - top_) * width_ + (c.column - left_);
    }
    int left_, top_, width_, height_;
    std::vector<int> index_;
};

// The dancing-links matrix: node 0 heads the columns that must be covered (cells, single
// pieces), node 1 the counted kinds, which may be chosen several times and are never branched
// on. Column c's header is node c + 2.
class DancingLinks {
  public:
    DancingLinks(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                 const SolveOptions& options)
        : problem_(problem), kinds_(kinds), tally_(problem, kinds, options) {
        build();
    }

    SolveResult run() {
        if (!tally_.stopped()) {
            search();
        }
        return tally_.take();
    }

  private:
    static constexpr int kRoot = 0;
    static constexpr int kCountedRoot = 1;

    int header(int column) const { return column + 2; }

    // Hangs the node at the bottom of its column, between the last node and the header. Its number
    // is the old length of the vectors, so all six node vectors must grow together; left and right
    // point to itself until addRow joins it to its row.
    int addNode(int column, int row) {
        int n = static_cast<int>(left_.size());
        int h = header(column);
        left_.push_back(n);
        right_.push_back(n);
        up_.push_back(up_[h]);
        down_.push_back(h);
        down_[up_[h]] = n;
        up_[h] = n;
        columnOf_.push_back(column);
        rowOf_.push_back(row);
        ++size_[column];
        return n;
    }

    // Must run before any addNode, since headers take the first node numbers. With 6 cells and 2
    // kinds, nodes 0 and 1 are the roots, 2 to 7 the cells and 8 and 9 the kinds.
    void linkHeaders(int cellColumns) {
        int columns = cellColumns + static_cast<int>(kinds_.size());
        size_.assign(columns, 0);
        remaining_.assign(columns, 1);
        for (int n = 0; n < columns + 2; ++n) {
            left_.push_back(n);
            right_.push_back(n);
            up_.push_back(n);
            down_.push_back(n);
            columnOf_.push_back(n - 2);
            rowOf_.push_back(-1);
        }
        for (int c = 0; c < columns; ++c) {
            bool counted = c >= cellColumns && kinds_[c - cellColumns].pieces.size() > 1;
            int root = counted ? kCountedRoot : kRoot;
            if (counted) {
                remaining_[c] = static_cast<int>(kinds_[c - cellColumns].pieces.size());
            }
            int h = header(c);
            left_[h] = left_[root];
            right_[h] = root;
            right_[left_[root]] = h;
            left_[root] = h;
        }
    }

    // Joins the row's nodes in a ring without a header, so the search can start at any node and
    // reach the others. Their shared row number leads back to the placement in rows_.
    void addRow(const std::vector<int>& columns, KindPlacement info) {
        int row = static_cast<int>(rows_.size());
        rows_.push_back(info);
        int first = -1;
        for (int column : columns) {
            int n = addNode(column, row);
            if (first < 0) {
                first = n;
            } else {
                left_[n] = left_[first];
                right_[n] = first;
                right_[left_[first]] = n;
                left_[first] = n;
            }
        }
    }

    void addPlacements(const CellIndex& cells, int cellColumns, int kind) {
        const Polyomino& region = problem_.region;
        const PieceKind& k = kinds_[kind];
        for (int o = 0; o < static_cast<int>(k.orientations.size()); ++o) {
            const Polyomino& shape = k.orientations[o];
            ForEachTranslationWithin(region, shape, [&](int x, int y) {
                std::vector<int> columns{cellColumns + kind};
                for (const Cell& c : shape.cells()) {
                    int index = cells(Cell{c.column + x, c.row + y});
                    if (index < 0) {
                        break;
                    }
                    columns.push_back(index);
                }
                // The kind's column plus one per square: a shape of 4 squares needs 5 columns. A
                // cell outside the region ended the loop early and left the list short, so that
                // translation gets no row.
                if (static_cast<int>(columns.size()) == shape.size() + 1) {
                    addRow(columns, KindPlacement{kind, PiecePlacement{o, x, y}});
                }
            });
        }
    }

    void build() {
        int cellColumns = problem_.region.size();
        linkHeaders(cellColumns);
        CellIndex cells(problem_.region);
        for (int kind = 0; kind < static_cast<int>(kinds_.size()); ++kind) {
            addPlacements(cells, cellColumns, kind);
        }
    }

    // Removed nodes keep their own links, which uncover relies on. The column's own vertical ring
    // stays whole too, so search can still walk its rows after covering it.
    void cover(int column) {
        int h = header(column);
        right_[left_[h]] = right_[h];
        left_[right_[h]] = left_[h];
        for (int i = down_[h]; i != h; i = down_[i]) {
            for (int j = right_[i]; j != i; j = right_[j]) {
                up_[down_[j]] = up_[j];
                down_[up_[j]] = down_[j];
                --size_[columnOf_[j]];
            }
        }
    }

    // Walks up and left where cover walked down and right. Links are restored correctly only if
    // columns are uncovered in the reverse of the order in which they were covered.
    void uncover(int column) {
        int h = header(column);
        for (int i = up_[h]; i != h; i = up_[i]) {
            for (int j = left_[i]; j != i; j = left_[j]) {
                ++size_[columnOf_[j]];
                up_[down_[j]] = j;
                down_[up_[j]] = j;
            }
        }
        right_[left_[h]] = h;
        left_[right_[h]] = h;
    }

    // Taking one placement of a counted kind covers the kind only with its last piece.
    void take(int column) {
        // A kind of 3 pieces goes 3, 2, 1, 0 and is covered at the third placement; cells start at
        // 1 and are covered at once.
        if (--remaining_[column] == 0) {
            cover(column);
        }
    }
    void giveBack(int column) {
        // Tests the count before raising it: 0 means that the matching take covered the column.
        if (remaining_[column]++ == 0) {
            uncover(column);
        }
    }

    int chooseColumn() const {
        int best = -1;
        int bestSize = 0;
        for (int h = right_[kRoot]; h != kRoot; h = right_[h]) {
            int c = columnOf_[h];
            if (best < 0 || size_[c] < bestSize) {
                best = c;
                bestSize = size_[c];
                // A column with one row is forced and one with none is a dead end, so looking
                // further gains little. A later column of size 0 may be passed over here, but it
                // is met deeper in the search.
                if (bestSize <= 1) {
                    break;
                }
            }
        }
        return best;
    }

    void recordSolution() {
        std::vector<KindPlacement> chosen;
        chosen.reserve(chosen_.size());
        for (int n : chosen_) {
            chosen.push_back(rows_[rowOf_[n]]);
        }
        tally_.solution(chosen);
    }

    // Branching on which row fills one column keeps the same set of placements from being reached
    // in different orders, even when pieces are interchangeable. A solution is complete when the
    // ring of kRoot is empty; the counted kinds are not looked at then.
    void search() {
        if (right_[kRoot] == kRoot) {
            recordSolution();
            return;
        }
        int column = chooseColumn();
        if (size_[column] == 0) {
            return;
        }
        cover(column);
        for (int r = down_[header(column)]; r != header(column) && !tally_.stopped();
             r = down_[r]) {
            // Leaves the loop rather than the function, so that the column is still uncovered
            // below.
            if (!tally_.enterNode()) {
                break;
            }
            chosen_.push_back(r);
            for (int j = right_[r]; j != r; j = right_[j]) {
                take(columnOf_[j]);
            }
            search();
            // Goes left because the columns were taken going right; giving them back in the same
            // order would corrupt the links.
            for (int j = left_[r]; j != r; j = left_[j]) {
                giveBack(columnOf_[j]);
            }
            chosen_.pop_back();
        }
        uncover(column);
    }

    // Held by reference, so both must outlive the solver object.
    const TilingProblem& problem_;
    const std::vector<PieceKind>& kinds_;
    SearchTally tally_;

    std::vector<int> left_, right_, up_, down_, columnOf_, rowOf_;
    std::vector<int> size_, remaining_;
    std::vector<KindPlacement> rows_;
    std::vector<int> chosen_;
};

}  // namespace

SolveResult SolveByDancingLinks(const TilingProblem& problem, const std::vector<PieceKind>& kinds,
                                const SolveOptions& options) {
    return DancingLinks(problem, kinds, options).run();
}

}  // namespace tessera::tools
