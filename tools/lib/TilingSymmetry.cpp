/*
 * Picks the kind of piece that the search pins first and lists the placements to try for it.
 * SplitRoot finds the symmetries that leave the whole problem unchanged, lists each kind's
 * placements inside the region, groups those that the symmetries map onto each other, and keeps
 * the kind with the fewest groups. Each group carries its size, which the caller needs to weight
 * the count found for its representative.
 */
#include "tools/lib/TilingSymmetry.hpp"

#include <algorithm>
#include <set>

namespace tessera::tools {

namespace {

// The eight symmetries of the square grid; 0 is the identity.
Cell Transform(int symmetry, Cell c) {
    int x = c.column;
    int y = c.row;
    // The swap comes before the sign changes, and the order matters: symmetry 5 takes (2, 1) to
    // (1, 2) and then to (-1, 2), a quarter turn.
    if (symmetry & 4) {
        std::swap(x, y);
    }
    if (symmetry & 2) {
        y = -y;
    }
    if (symmetry & 1) {
        x = -x;
    }
    return Cell{x, y};
}

Polyomino Transform(int symmetry, const Polyomino& shape) {
    std::vector<Cell> cells;
    cells.reserve(shape.cells().size());
    for (const Cell& c : shape.cells()) {
        cells.push_back(Transform(symmetry, c));
    }
    return Polyomino(std::move(cells));
}

// The symmetry applied to cells of the region, moved back onto the region's bounding box.
Polyomino MapInRegion(int symmetry, const Polyomino& cells, const Polyomino& region) {
    // The shift comes from the region's image, not from that of the cells, so the cells keep their
    // place within the region. In a region of columns 0 to 2, symmetry 1 gives 0 to -2; the shift
    // of 2 then puts a cell from column 0 in column 2.
    Polyomino image = Transform(symmetry, region);
    Polyomino mapped = Transform(symmetry, cells);
    return mapped.translated(region.minColumn() - image.minColumn(),
                             region.minRow() - image.minRow());
}

// Normalizing drops the offset each orientation has in its own grid, and the set drops their
// order, so two results are equal when the kind can take the same forms.
std::set<Polyomino> NormalizedSet(const std::vector<Polyomino>& shapes, int symmetry) {
    std::set<Polyomino> result;
    for (const Polyomino& s : shapes) {
        result.insert(Transform(symmetry, s).normalized());
    }
    return result;
}

std::vector<int> ProblemSymmetries(const TilingProblem& problem,
                                   const std::vector<PieceKind>& kinds) {
    // The identity is always listed, so a single entry means there is no symmetry to use.
    std::vector<int> result{0};
    for (int s = 1; s < 8; ++s) {
        bool keeps = MapInRegion(s, problem.region, problem.region) == problem.region;
        for (size_t k = 0; keeps && k < kinds.size(); ++k) {
            keeps =
                NormalizedSet(kinds[k].orientations, s) == NormalizedSet(kinds[k].orientations, 0);
        }
        if (keeps) {
            result.push_back(s);
        }
    }
    return result;
}

// Every placement of the kind inside the region.
std::vector<KindPlacement> PlacementsOf(const Polyomino& region, const PieceKind& kind,
                                        int kindIndex) {
    std::vector<KindPlacement> result;
    int left = region.minColumn();
    int top = region.minRow();
    int right = left + region.width();
    int bottom = top + region.height();
    for (int o = 0; o < static_cast<int>(kind.orientations.size()); ++o) {
        const Polyomino& shape = kind.orientations[o];
        // The ranges hold every position where the shape's bounding box fits in the region's. They
        // can start below the region's edge, as the grid's cell (0, 0) may be empty: a shape with
        // first column 1 and width 2 in columns 0 to 4 gets x from -1 to 2. A shape that is too
        // large gets an empty range.
        int fromX = left - shape.minColumn();
        int toX = right - shape.minColumn() - shape.width();
        int fromY = top - shape.minRow();
        int toY = bottom - shape.minRow() - shape.height();
        for (int y = fromY; y <= toY; ++y) {
            for (int x = fromX; x <= toX; ++x) {
                // Fitting the bounding box is not enough, as the region may have holes or notches.
                bool inside = std::all_of(shape.cells().begin(), shape.cells().end(),
                                          [&region, x, y](Cell c) {
                                              return region.contains(Cell{c.column + x, c.row + y});
                                          });
                if (inside) {
                    result.push_back(KindPlacement{kindIndex, PiecePlacement{o, x, y}});
                }
            }
        }
    }
    return result;
}

std::vector<PlacementOrbit> Orbits(const TilingProblem& problem, const PieceKind& kind,
                                   const std::vector<KindPlacement>& placements,
                                   const std::vector<int>& symmetries) {
    std::vector<PlacementOrbit> orbits;
    if (symmetries.size() == 1) {
        for (const KindPlacement& p : placements) {
            orbits.push_back(PlacementOrbit{p, 1});
        }
        return orbits;
    }
    std::set<Polyomino> seen;
    for (const KindPlacement& p : placements) {
        const PiecePlacement& at = p.placement;
        Polyomino cells = kind.orientations[at.orientation].translated(at.column, at.row);
        // Placements are compared by the cells they cover, so one that is an image of an earlier
        // placement is already counted in that orbit.
        if (seen.count(cells) != 0) {
            continue;
        }
        // The set merges equal images, so the size counts distinct placements: for a single square
        // in a 3 x 3 region the orbits are the corners (4), the edges (4) and the centre (1), 9 in
        // all.
        std::set<Polyomino> orbit;
        for (int s : symmetries) {
            orbit.insert(MapInRegion(s, cells, problem.region));
        }
        seen.insert(orbit.begin(), orbit.end());
        orbits.push_back(PlacementOrbit{p, static_cast<int>(orbit.size())});
    }
    return orbits;
}

}  // namespace

std::optional<RootSplit> SplitRoot(const TilingProblem& problem,
                                   const std::vector<PieceKind>& kinds, bool useSymmetries) {
    std::vector<int> symmetries =
        useSymmetries ? ProblemSymmetries(problem, kinds) : std::vector<int>{0};
    std::optional<RootSplit> best;
    for (int k = 0; k < static_cast<int>(kinds.size()); ++k) {
        // Pinning one of several equal pieces meets the same tiling once per piece; without the
        // later division, only single pieces will do.
        if (!useSymmetries && kinds[k].pieces.size() != 1) {
            continue;
        }
        std::vector<PlacementOrbit> orbits =
            Orbits(problem, kinds[k], PlacementsOf(problem.region, kinds[k], k), symmetries);
        // On a tie the earlier kind stays. A kind that fits nowhere has no orbits and so wins,
        // leaving nothing to search.
        if (!best || orbits.size() < best->orbits.size()) {
            best = RootSplit{k, std::move(orbits)};
        }
    }
    return best;
}

}  // namespace tessera::tools
