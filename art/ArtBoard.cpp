#include "art/Art.hpp"
#include "art/ArtKit.hpp"
#include "art/ArtPalette.hpp"

namespace tessera {

namespace {

constexpr double kCell = 40;
// Width of a block's outline along every exposed side of a cell.
constexpr double kRim = 3;
// Radius by which a block's face rounds off inside its outline at outer corners.
constexpr double kFaceRadius = 6;

// The outline piece for one direction, drawn over a cell of `kCell`. Straight edges run the
// whole side, so they meet their neighbours' edges; where two edges of a cell meet they overlap
// in an opaque corner square, so nothing darkens twice. Outer corners add the rounded fillet
// inside that corner, inner corners fill the notch that two neighbours' edges leave at a
// concave turn.
Shape BorderPiece(int direction) {
    double far = kCell - kRim;
    double fillet = kRim + kFaceRadius;
    auto outer = [&](double cornerX, double cornerY, double sx, double sy) {
        double x = sx > 0 ? cornerX : cornerX - fillet;
        double y = sy > 0 ? cornerY : cornerY - fillet;
        Shape square = Rect(x, y, fillet, fillet);
        Shape face = Circle(cornerX + sx * fillet, cornerY + sy * fillet, kFaceRadius);
        return Subtract(square, face);
    };
    auto inner = [&](double cornerX, double cornerY) {
        return Intersect(Circle(cornerX, cornerY, kRim), Rect(0, 0, kCell, kCell));
    };
    switch (direction) {
        case kBorderTop:
            return Rect(0, 0, kCell, kRim);
        case kBorderRight:
            return Rect(far, 0, kRim, kCell);
        case kBorderBottom:
            return Rect(0, far, kCell, kRim);
        case kBorderLeft:
            return Rect(0, 0, kRim, kCell);
        case kBorderOuterTopLeft:
            return outer(0, 0, 1, 1);
        case kBorderOuterTopRight:
            return outer(kCell, 0, -1, 1);
        case kBorderOuterBottomRight:
            return outer(kCell, kCell, -1, -1);
        case kBorderOuterBottomLeft:
            return outer(0, kCell, 1, -1);
        case kBorderInnerTopLeft:
            return inner(0, 0);
        case kBorderInnerTopRight:
            return inner(kCell, 0);
        case kBorderInnerBottomRight:
            return inner(kCell, kCell);
        default:
            return inner(0, kCell);
    }
}

}  // namespace

void PaintSolutionTile(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    int world = FoldFrame(request.frame, kWorldCount);
    Rgba ground = Opaque(WorldColour(world));
    // The pale worlds need deeper slots to stand out from their boards as clearly as the others
    // (at least 1.5 : 1).
    constexpr double kSlotShade[kWorldCount] = {-0.19, -0.17, -0.17, -0.17, -0.24, -0.17};
    Rgba slot = Shade(ground, kSlotShade[world]);
    Shape tile = RoundRect(1.5, 1.5, kCell - 3, kCell - 3, 6);
    canvas.fill(tile, slot);
    canvas.fill(Subtract(tile, tile.moved(0, 3)), Shade(slot, -0.16));
    canvas.fill(Subtract(tile, tile.moved(0, -1.5)), Shade(ground, 0.25));
}

void PaintBlockSquare(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    // Near white so that the block's colour, multiplied in, keeps its hue.
    canvas.fill(Rect(0, 0, kCell, kCell),
                Paint::Linear({0, 0}, Rgba{255, 255, 255, 1}, {0, kCell}, Rgba{238, 238, 241, 1}));
}

void PaintBlockSquareMask(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    PaintCellBevel(canvas, 0, 0, kCell);
}

void PaintBlockBorder(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    canvas.fill(BorderPiece(FoldFrame(request.frame, kBorderDirectionCount)), Opaque(kInk));
}

// A soft shadow of one square, 56 x 56 around its 40 x 40 cell; neighbouring squares' shadows
// meet without a seam.
void PaintBlockShadow(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    canvas.fillSoft(Rect(8, 8, kCell, kCell), WithAlpha(kInk, 0.4), 4);
}

void PaintBoardFrame(Image& image, const PaintRequest& request) {
    Canvas canvas(image, request);
    constexpr double kSize = 120;
    Shape panel = RoundRect(1, 1, kSize - 2, kSize - 2, 18);
    canvas.fill(Subtract(panel.inflated(1), panel), WithAlpha(kInk, 0.1));
    canvas.fill(
        panel, Paint::Linear({0, 0}, WithAlpha(kWhite, 0.24), {0, kSize}, WithAlpha(kWhite, 0.14)));
    canvas.fill(Subtract(panel, panel.inflated(-2)), WithAlpha(kWhite, 0.55));
}

}  // namespace tessera
