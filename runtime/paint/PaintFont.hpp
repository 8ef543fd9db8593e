#pragma once

#include <string_view>
#include <vector>

#include "runtime/paint/PaintShape.hpp"

namespace tessera {

// Letters built from square tiles on a grid five cells high: the game's own lettering for the
// few words painted into sprites.
struct TileTextStyle {
    double cell = 6;        // size of one grid cell, sprite units
    double gap = 0;         // space between neighbouring tiles; 0 joins them into strokes
    double radius = 1.5;    // rounding of the tiles' (or strokes') outer corners
    int letterSpacing = 1;  // empty cells between letters
    int spaceWidth = 2;     // cells of a space
};

inline constexpr int kTileGlyphRows = 5;

// The part of a grid cell that a tile covers: all of it, or the half on one side of a
// diagonal, named by the corner of the right angle. Half tiles round off letters.
enum class TileKind { Full, LowerLeft, LowerRight, UpperLeft, UpperRight };

// One tile of laid-out text: its cell's top-left corner, the letter it belongs to (counting
// only drawn letters) and its place within that letter.
struct TileCell {
    double x = 0;
    double y = 0;
    int letter = 0;
    int column = 0;
    int row = 0;
    TileKind kind = TileKind::Full;
    // Whether the neighbouring cells of the same letter are full tiles.
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

// Width of `text` in sprite units (letters unknown to the font count as spaces).
double TileTextWidth(std::string_view text, const TileTextStyle& style);
double TileTextHeight(const TileTextStyle& style);

// The tiles of `text` centred on (cx, cy), left to right, each letter's tiles row by row.
std::vector<TileCell> LayoutTileText(std::string_view text, double cx, double cy,
                                     const TileTextStyle& style);

// The outline of one laid-out tile in the given style.
Shape TileShape(const TileCell& cell, const TileTextStyle& style);
// The whole text as one shape.
Shape TileTextShape(std::string_view text, double cx, double cy, const TileTextStyle& style);

}  // namespace tessera
