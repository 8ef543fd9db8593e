/*
 * Turns short texts into shapes: each character is looked up in a table of five-row letter
 * pictures, and each cell that isn't empty becomes a tile that knows its position and its full
 * neighbours. LayoutTileText makes the list of tiles and TileShape turns one tile into an outline,
 * so a caller can handle tiles one at a time; TileTextShape runs both and unites the result.
 * Measuring and laying out step through the text by the same widths, so a change to spacing has to
 * be made in both. Apart from the constant table there is no shared state.
 */
#include "runtime/paint/PaintFont.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>

namespace tessera {

namespace {

// One entry of the constant table. Letters are stored in upper case, which the lookup depends on.
struct Glyph {
    char letter;
    std::array<const char*, kTileGlyphRows> rows;
};

// '#' is a full tile, '.' an empty cell; 'L', 'J', 'F' and '7' are half tiles whose right
// angle sits in the lower-left, lower-right, upper-left and upper-right corner (the corner that
// each character draws). Every row of a glyph has the same width.
constexpr Glyph kGlyphs[] = {
    {'A', {"J##L", "#..#", "####", "#..#", "#..#"}},
    {'B', {"###L", "#..#", "####", "#..#", "###F"}},
    {'C', {"J###", "#...", "#...", "#...", "7###"}},
    {'D', {"###L", "#..#", "#..#", "#..#", "###F"}},
    {'E', {"####", "#...", "###.", "#...", "####"}},
    {'F', {"####", "#...", "###.", "#...", "#..."}},
    {'G', {"J###", "#...", "#.##", "#..#", "7###"}},
    {'H', {"#..#", "#..#", "####", "#..#", "#..#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'J', {"...#", "...#", "...#", "#..#", "7##F"}},
    {'K', {"#..#", "#.J#", "###.", "#.7#", "#..#"}},
    {'L', {"#...", "#...", "#...", "#...", "####"}},
    {'M', {"#L.J#", "#7#F#", "#.#.#", "#...#", "#...#"}},
    {'N', {"#L.#", "#7L#", "#.7#", "#..#", "#..#"}},
    {'O', {"J##L", "#..#", "#..#", "#..#", "7##F"}},
    {'P', {"###L", "#..#", "###F", "#...", "#..."}},
    {'Q', {"J##L", "#..#", "#..#", "#.##", "7###"}},
    {'R', {"###L", "#..#", "###F", "#.7L", "#..#"}},
    {'S', {"J###", "#...", "7##L", "...#", "###F"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#..#", "#..#", "#..#", "#..#", "7##F"}},
    {'V', {"#...#", "#...#", "#...#", "7L.JF", ".7#F."}},
    {'W', {"#...#", "#...#", "#.#.#", "#J#L#", "#F.7#"}},
    {'X', {"#...#", "7L.JF", ".7#F.", ".J#L.", "JF.7L"}},
    {'Y', {"#...#", "7L.JF", ".7#F.", "..#..", "..#.."}},
    {'Z', {"####", "..JF", ".JF.", "JF..", "####"}},
    {'0', {"J##L", "#..#", "#..#", "#..#", "7##F"}},
    {'1', {"J#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {"###L", "...#", "J##F", "#...", "####"}},
    {'3', {"###L", "...#", ".###", "...#", "###F"}},
    {'4', {"#..#", "#..#", "####", "...#", "...#"}},
    {'5', {"####", "#...", "###L", "...#", "###F"}},
    {'6', {"J###", "#...", "###L", "#..#", "7##F"}},
    {'7', {"####", "...#", "...#", "...#", "...#"}},
    {'8', {"J##L", "#..#", "####", "#..#", "7##F"}},
    {'9', {"J##L", "#..#", "7###", "...#", "###F"}},
    {'?', {"###L", "...#", ".J#F", "....", ".#.."}},
    {'!', {"#", "#", "#", ".", "#"}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'.', {".", ".", ".", ".", "#"}},
};

// Lower case is folded to upper, so 'a' and 'A' draw alike. A null result covers the space and
// whatever else the table lacks; callers turn it into a gap of spaceWidth cells.
const Glyph* FindGlyph(char c) {
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char may hold for bytes above 127.
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs) {
        if (g.letter == upper) {
            return &g;
        }
    }
    return nullptr;
}

// Measures the top row only, which is enough while the rows of a glyph are equally long: 'M' gives
// 5, 'I' gives 3 and '!' gives 1.
int GlyphWidth(const Glyph& g) {
    return static_cast<int>(std::strlen(g.rows[0]));
}

// Positions off the grid read as empty, so MakeCell can ask for the neighbours of border tiles
// without checks of its own.
char At(const Glyph& g, int col, int row) {
    if (row < 0 || row >= kTileGlyphRows || col < 0) {
        return '.';
    }
    const char* cells = g.rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < std::strlen(cells) ? cells[col] : '.';
}

// Half tiles don't count as full: in the top row of 'A', the tile at column 1 has a 'J' to its
// left and a '#' to its right, so it gets left = false and right = true.
bool Full(const Glyph& g, int col, int row) {
    return At(g, col, row) == '#';
}

std::optional<TileKind> KindOf(char c) {
    switch (c) {
        case '#':
            return TileKind::Full;
        case 'L':
            return TileKind::LowerLeft;
        case 'J':
            return TileKind::LowerRight;
        case 'F':
            return TileKind::UpperLeft;
        case '7':
            return TileKind::UpperRight;
        default:
            return std::nullopt;
    }
}

// x, y and letter keep their zero defaults here, since they depend on the text around the glyph;
// LayoutTileText has to fill them in.
TileCell MakeCell(const Glyph& g, int col, int row, TileKind kind) {
    TileCell cell;
    cell.column = col;
    cell.row = row;
    cell.kind = kind;
    cell.left = Full(g, col - 1, row);
    cell.right = Full(g, col + 1, row);
    cell.up = Full(g, col, row - 1);
    cell.down = Full(g, col, row + 1);
    return cell;
}

// Width in cells, without the spacing after the last letter.
int WidthInCells(std::string_view text, const TileTextStyle& style) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = FindGlyph(text[i]);
        cells += g != nullptr ? GlyphWidth(*g) : style.spaceWidth;
        // The last character adds no spacing, otherwise centred text would sit half a gap too far
        // left. In the default style "A I" takes 4 + 1 + 2 + 1 + 3 = 11 cells, or 66 sprite units.
        if (i + 1 < text.size()) {
            cells += style.letterSpacing;
        }
    }
    return cells;
}

}  // namespace

double TileTextWidth(std::string_view text, const TileTextStyle& style) {
    return WidthInCells(text, style) * style.cell;
}

double TileTextHeight(const TileTextStyle& style) {
    return kTileGlyphRows * style.cell;
}

std::vector<TileCell> LayoutTileText(std::string_view text, double cx, double cy,
                                     const TileTextStyle& style) {
    std::vector<TileCell> cells;
    // x is the left edge of the current character and moves on with the loop; top stays fixed. A
    // lone 'I' in the default style is 18 by 30 units, so around (0, 0) it starts at (-9, -15).
    double x = cx - TileTextWidth(text, style) / 2;
    double top = cy - TileTextHeight(style) / 2;
    int letter = 0;
    for (char c : text) {
        const Glyph* g = FindGlyph(c);
        if (g == nullptr) {
            // This step has to match WidthInCells, or the text would drift off its centre. The
            // letter counter is left alone, so the numbers of drawn letters have no holes.
            x += (style.spaceWidth + style.letterSpacing) * style.cell;
            continue;
        }
        for (int row = 0; row < kTileGlyphRows; ++row) {
            for (int col = 0; col < GlyphWidth(*g); ++col) {
                std::optional<TileKind> kind = KindOf(At(*g, col, row));
                if (kind) {
                    cells.push_back(MakeCell(*g, col, row, *kind));
                    cells.back().x = x + col * style.cell;
                    cells.back().y = top + row * style.cell;
                    cells.back().letter = letter;
                }
            }
        }
        x += (GlyphWidth(*g) + style.letterSpacing) * style.cell;
        ++letter;
    }
    return cells;
}

namespace {

// A half tile: the triangle on one side of the cell's diagonal. Joined, it reaches half a cell
// into the full tiles along its two straight sides, all as one polygon, so that it covers
// their rounded corners there.
Shape HalfTileShape(const TileCell& cell, const TileTextStyle& style, double sideReach,
                    double upDownReach) {
    bool left = cell.kind == TileKind::LowerLeft || cell.kind == TileKind::UpperLeft;
    bool top = cell.kind == TileKind::UpperLeft || cell.kind == TileKind::UpperRight;
    double inset = style.gap / 2;
    double size = style.cell - style.gap;
    // Drawn as the lower-right half in cell units, then mirrored into place.
    auto at = [&](double u, double v) {
        double x = left ? 1 - u : u;
        double y = top ? 1 - v : v;
        return Vec2{cell.x + inset + x * size, cell.y + inset + y * size};
    };
    // at() works in units of the tile's size, while the reach is divided by the cell. The two
    // agree because TileShape passes a reach only when gap is 0.
    double ex = sideReach / style.cell;
    double ey = upDownReach / style.cell;
    // With cell 6, no gap and both reaches 3, a LowerRight tile at (0, 0) gives (6,0), (9,0),
    // (9,6), (6,6), (6,9), (0,9), (0,6). Keeping (6,6) leaves the diagonal neighbour's cell
    // untouched. Mirroring on one axis reverses the winding, which Polygon accepts.
    std::vector<Vec2> points{at(1, 0)};
    if (ex > 0) {
        points.push_back(at(1 + ex, 0));
        points.push_back(at(1 + ex, 1));
    }
    points.push_back(at(1, 1));
    if (ey > 0) {
        points.push_back(at(1, 1 + ey));
        points.push_back(at(0, 1 + ey));
    }
    points.push_back(at(0, 1));
    return Polygon(std::move(points));
}

}  // namespace

Shape TileShape(const TileCell& cell, const TileTextStyle& style) {
    if (cell.kind != TileKind::Full) {
        if (style.gap > 0) {
            return HalfTileShape(cell, style, 0, 0);
        }
        // Only the two straight sides may reach out: for LowerLeft these are the left and the
        // bottom, so cell.left and cell.down decide. Full tiles beyond the slanted side are
        // ignored.
        bool left = cell.kind == TileKind::LowerLeft || cell.kind == TileKind::UpperLeft;
        bool top = cell.kind == TileKind::UpperLeft || cell.kind == TileKind::UpperRight;
        double half = style.cell / 2;
        return HalfTileShape(cell, style, (left ? cell.left : cell.right) ? half : 0,
                             (top ? cell.up : cell.down) ? half : 0);
    }
    // gap must not exceed cell, because RoundRect needs a size of at least 0.
    double size = style.cell - style.gap;
    if (style.gap > 0) {
        return RoundRect(cell.x + style.gap / 2, cell.y + style.gap / 2, size, size, style.radius);
    }
    size = style.cell;
    // Joined strokes: each tile reaches half a cell into its full neighbours (a horizontal
    // and a vertical bar), so the rounded corners only show where a stroke turns or ends.
    double half = style.cell / 2;
    // A tile at x = 12 with cell 6 and full tiles on both sides gives a bar from 9 to 21. A half
    // tile next to it doesn't lengthen the bar; it reaches into this tile from its own side.
    double left = cell.x - (cell.left ? half : 0);
    double right = cell.x + size + (cell.right ? half : 0);
    double top = cell.y - (cell.up ? half : 0);
    double bottom = cell.y + size + (cell.down ? half : 0);
    return Unite(RoundRect(left, cell.y, right - left, size, style.radius),
                 RoundRect(cell.x, top, size, bottom - top, style.radius));
}

// A text without drawn letters yields no tiles, and Unite then returns a shape that is outside
// everywhere.
Shape TileTextShape(std::string_view text, double cx, double cy, const TileTextStyle& style) {
    std::vector<Shape> tiles;
    for (const TileCell& cell : LayoutTileText(text, cx, cy, style)) {
        tiles.push_back(TileShape(cell, style));
    }
    return Unite(tiles);
}

}  // namespace tessera
