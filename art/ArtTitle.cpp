#include <algorithm>
#include <array>
#include <cmath>

#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"
#include "runtime/paint/PaintFont.hpp"

namespace tessera {

namespace {

// The title sprite's frame count in GameArt.cpp.
constexpr int kTitleFrames = 40;
constexpr double kTitleW = 420;
constexpr double kTitleY = 86;
constexpr double kTitleDrop = 70;
constexpr double kTitleLip = 3;

TileTextStyle TitleLetters() {
    TileTextStyle style;
    style.cell = 11.4;
    style.gap = 0.9;
    style.radius = 2.2;
    return style;
}

// Letter colours of the title, left to right.
Color TitleColour(int letter) {
    // The world colours, with the yellow deepened so that it stands out on the menu.
    constexpr std::array<Color, 7> kColours{kWorldColours[1], kWorldColours[2], Color{240, 208, 70},
                                            kWorldColours[3], kWorldColours[5], kWorldColours[1],
                                            kWorldColours[2]};
    return kColours[static_cast<std::size_t>(FoldFrame(letter, static_cast<int>(kColours.size())))];
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// Ends a little past 1 and settles back: the tile lands with a small bounce.
double EaseOutBack(double t) {
    constexpr double kOver = 1.6;
    double u = t - 1;
    return 1 + (kOver + 1) * u * u * u + kOver * u * u;
}

// How far into its drop a title tile is at animation time t (0 to 1): letters one after the
// other, and within a letter the bottom row first, as if stacked.
double TileProgress(const TileCell& cell, double t) {
    double start = cell.letter * 0.07 + (kTileGlyphRows - 1 - cell.row) * 0.035;
    return Clamp01((t - start) / 0.36);
}

struct TitleTile {
    Shape shape;
    Rgba colour;
    double alpha;
};

std::vector<TitleTile> TitleTiles(const std::vector<TileCell>& cells, const TileTextStyle& style,
                                  double t) {
    std::vector<TitleTile> tiles;
    for (const TileCell& cell : cells) {
        double p = TileProgress(cell, t);
        if (p <= 0) {
            continue;
        }
        double dy = -(1 - EaseOutBack(p)) * kTitleDrop;
        Shape shape = TileShape(cell, style).moved(0, dy);
        tiles.push_back({shape, Opaque(TitleColour(cell.letter)), Clamp01(p * 3)});
    }
    return tiles;
}

// The slots the tiles drop into, like a level's silhouette; they go once the title stands.
void PaintTitleSlots(Canvas& canvas, const std::vector<TileCell>& cells, const TileTextStyle& style,
                     double t) {
    double alpha = 1 - Clamp01((t - 0.86) / 0.1);
    if (alpha <= 0) {
        return;
    }
    for (const TileCell& cell : cells) {
        if (TileProgress(cell, t) >= 1) {
            continue;  // covered by its tile
        }
        Shape slot = TileShape(cell, style);
        canvas.fill(slot, WithAlpha(Shade(kMenuBackground, -0.1), alpha));
        canvas.fill(Subtract(slot, slot.moved(0, 2)),
                    WithAlpha(Shade(kMenuBackground, -0.22), alpha));
    }
}

// A bright sweep across the standing title, gone again by the last frame.
void PaintTitleShine(Canvas& canvas, const std::vector<TitleTile>& tiles, double t) {
    double p = (t - 0.78) / 0.2;
    if (p <= 0 || p >= 1) {
        return;
    }
    double x = -30 + p * (kTitleW + 40);
    Shape band = Polygon({{x - 8, kTitleY - 40},
                          {x + 12, kTitleY - 40},
                          {x - 8, kTitleY + 40},
                          {x - 28, kTitleY + 40}});
    Rgba light = WithAlpha(kWhite, 0.5 * std::sin(p * 3.14159));
    for (const TitleTile& tile : tiles) {
        const Bounds& b = tile.shape.bounds();
        if (b.right > x - 30 && b.left < x + 14) {
            canvas.fill(Intersect(tile.shape, band), light);
        }
    }
}

// The line of small tiles in the world colours under the title, growing from the middle.
void PaintTitleShelf(Canvas& canvas, double t) {
    double shelf = Clamp01((t - 0.55) / 0.3);
    constexpr double kSmall = 9;
    constexpr int kCount = 18;
    double left = kTitleW / 2 - kCount * (kSmall + 3) / 2;
    for (int i = 0; i < kCount && shelf > 0; ++i) {
        double appear = Clamp01(shelf * kCount / 2 - std::abs(i - (kCount - 1) / 2.0) + 0.5);
        if (appear <= 0) {
            continue;
        }
        Color c = kWorldColours[static_cast<std::size_t>(1 + i % (kWorldCount - 1))];
        double s = kSmall * appear;
        double cx = left + i * (kSmall + 3) + kSmall / 2;
        Shape tile = RoundRect(cx - s / 2, 146 - s / 2, s, s, 2.2);
        canvas.fill(tile.moved(0, 1.5), WithAlpha(Shade(c, -0.3), appear));
        canvas.fill(tile, WithAlpha(Opaque(c), appear));
    }
}

// A plate behind the word in the menu's own colour, opaque once the title is complete, so
// that the falling decoration never shows between the letters and joins them into others.
void PaintTitlePlate(Canvas& canvas, const TileTextStyle& style, double t) {
    constexpr double kMargin = 14;
    double appear = Clamp01(t / 0.3);
    if (appear <= 0) {
        return;
    }
    double w = TileTextWidth("TESSERA", style) + 2 * kMargin;
    double h = TileTextHeight(style) + 2 * kMargin;
    Shape plate = RoundRect(kTitleW / 2 - w / 2, kTitleY - h / 2, w, h, 22);
    canvas.fill(plate, WithAlpha(kMenuBackground, appear));
}

}  // namespace

void PaintTitle(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request, request.antialias);
    int frame = FoldFrame(request.frame, kTitleFrames);
    double t = frame / static_cast<double>(kTitleFrames - 1);
    TileTextStyle style = TitleLetters();
    std::vector<TileCell> cells = LayoutTileText("TESSERA", kTitleW / 2, kTitleY, style);
    PaintTitlePlate(canvas, style, t);
    PaintTitleSlots(canvas, cells, style, t);
    std::vector<TitleTile> tiles = TitleTiles(cells, style, t);
    // Every lip first, then every face, so a tile never shades the one below it.
    for (const TitleTile& tile : tiles) {
        Rgba lip = Shade(tile.colour, -0.3);
        canvas.fill(tile.shape.moved(0, kTitleLip), WithAlpha(lip, tile.alpha));
    }
    for (const TitleTile& tile : tiles) {
        canvas.fill(tile.shape, WithAlpha(tile.colour, tile.alpha));
        canvas.fill(Subtract(tile.shape, tile.shape.moved(0, 1.4)),
                    WithAlpha(kWhite, 0.45 * tile.alpha));
    }
    PaintTitleShine(canvas, tiles, t);
    PaintTitleShelf(canvas, t);
}

}  // namespace tessera
