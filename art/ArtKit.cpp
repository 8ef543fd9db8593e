/*
 * Supplies the shapes and painting steps shared by the art painters. Functions that return a Shape
 * build geometry only, in the caller's coordinates, and leave colour to the caller; those that
 * take a Canvas paint at once, so their fills are ordered from back to front. PaintBlock joins its
 * cells with PolyominoShape and then adds PaintCellBevel to each cell. PaintRaisedButton and its
 * callers both depend on PressedShift, which keeps a button's face and icon together.
 */
#include "art/ArtKit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/ArtPalette.hpp"

namespace tessera {

namespace {

bool Has(const std::vector<GridCell>& cells, int col, int row) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const GridCell& c) { return c.col == col && c.row == row; });
}

// The part of a ring between two angles (radians, 0 pointing right, growing clockwise).
Shape Arc(double cx, double cy, double radius, double stroke, double from, double to) {
    // The wedge's corners lie at twice the reach because its straight sides cut inside a circle.
    // For the 86-degree arcs of SpeakerWaves those sides stay about 1.86 reaches from the centre,
    // well clear of the ring; a much wider arc could be clipped by them.
    double reach = radius + stroke;
    double mid = (from + to) / 2;
    std::vector<Vec2> wedge{{cx, cy}};
    for (double a : {from, mid, to}) {
        wedge.push_back({cx + reach * 2 * std::cos(a), cy + reach * 2 * std::sin(a)});
    }
    Shape ring = Circle(cx, cy, radius).outline(stroke);
    Shape cut = Intersect(ring, Polygon(wedge));
    // Round caps at both ends.
    auto cap = [&](double a) {
        return Circle(cx + radius * std::cos(a), cy + radius * std::sin(a), stroke / 2);
    };
    return Unite({cut, cap(from), cap(to)});
}

}  // namespace

// Gives each cell two rounded boxes, one stretched half a cell into its left and right neighbours
// and one into those above and below. For two cells of 20 side by side, the boxes run 0 to 30 and
// 10 to 40, so each buries the other's inner corners and only the outer ones stay round. That
// holds while the radius is at most half a cell.
Shape PolyominoShape(const std::vector<GridCell>& cells, double left, double top, double cell,
                     double radius) {
    std::vector<Shape> parts;
    double half = cell / 2;
    for (const GridCell& c : cells) {
        double x = left + c.col * cell;
        double y = top + c.row * cell;
        double l = x - (Has(cells, c.col - 1, c.row) ? half : 0);
        double r = x + cell + (Has(cells, c.col + 1, c.row) ? half : 0);
        double t = y - (Has(cells, c.col, c.row - 1) ? half : 0);
        double b = y + cell + (Has(cells, c.col, c.row + 1) ? half : 0);
        parts.push_back(RoundRect(l, y, r - l, cell, radius));
        parts.push_back(RoundRect(x, t, cell, b - t, radius));
        // Where four cells meet, a box over all four keeps the inside deep, so bands drawn
        // along the edge never show at the meeting point.
        if (Has(cells, c.col + 1, c.row) && Has(cells, c.col, c.row + 1) &&
            Has(cells, c.col + 1, c.row + 1)) {
            parts.push_back(Rect(x, y, 2 * cell, 2 * cell));
        }
    }
    return Unite(parts);
}

// Uses only translucent white and black, so it can lie over a block of any colour. At a cell of 40
// the fading light band covers 4 to 16 from the top and the shade 32 to 35.6.
void PaintCellBevel(Canvas& canvas, double left, double top, double cell) {
    double inset = cell * 0.14;
    double w = cell - 2 * inset;
    Shape light = RoundRect(left + inset, top + cell * 0.1, w, cell * 0.3, cell * 0.12);
    canvas.fill(light, Paint::Linear({0, top + cell * 0.1}, WithAlpha(kWhite, 0.42),
                                     {0, top + cell * 0.4}, WithAlpha(kWhite, 0.0)));
    Shape glint = Circle(left + inset + cell * 0.1, top + cell * 0.2, cell * 0.055);
    canvas.fill(glint, WithAlpha(kWhite, 0.55));
    Shape shade = RoundRect(left + inset, top + cell * 0.8, w, cell * 0.09, cell * 0.045);
    canvas.fill(shade, WithAlpha(kBlack, 0.09));
}

void PaintBlock(Canvas& canvas, const std::vector<GridCell>& cells, double left, double top,
                double cell, Rgba colour) {
    Shape body = PolyominoShape(cells, left, top, cell, cell * 0.16);
    const Bounds& b = body.bounds();
    canvas.fillSoft(body.moved(0, cell * 0.06), WithAlpha(kBlack, 0.16), cell * 0.06);
    // One gradient spans the bounds of the whole body; a gradient for each cell would show a seam
    // between rows.
    canvas.fill(
        body, Paint::Linear({0, b.top}, Shade(colour, 0.06), {0, b.bottom}, Shade(colour, -0.08)));
    // The outline lies inside the body and never gets thinner than 1: a cell of 30 gives 2.4,
    // while a cell of 10 would give 0.8 and is raised to 1.
    double rim = std::max(cell * 0.08, 1.0);
    canvas.fill(Subtract(body, body.inflated(-rim)), Opaque(kInk));
    for (const GridCell& c : cells) {
        PaintCellBevel(canvas, left + c.col * cell, top + c.row * cell, cell);
    }
}

// Sinks by 60% of the lip, but by at least 2 and never beyond the lip itself: 6 gives 3.6, 3 gives
// 2 and 1 gives 1.
double PressedShift(double lip) {
    return std::min(lip, std::max(2.0, lip * 0.6));
}

// Expects the face in its released position and moves it here. The lip is a full copy of the face
// that stays put, so a pressed button shows less of it: with a lip of 6, only 6 - 3.6 = 2.4.
void PaintRaisedButton(Canvas& canvas, const Shape& face, Rgba colour, bool pressed, double lip) {
    double shift = pressed ? PressedShift(lip) : 0;
    const Bounds& fb = face.bounds();
    canvas.fillSoft(face.moved(0, lip + 0.6), WithAlpha(kBlack, pressed ? 0.12 : 0.18), 1.4);
    canvas.fill(face.moved(0, lip), Shade(colour, -0.3));
    Rgba base = pressed ? Shade(colour, -0.14) : colour;
    Shape top = face.moved(0, shift);
    // The gradient's ends move with the face, so pressing does not slide the shading across it.
    canvas.fill(top, Paint::Linear({0, fb.top + shift}, Shade(base, 0.1), {0, fb.bottom + shift},
                                   Shade(base, -0.05)));
    Shape gloss = Subtract(top, top.moved(0, 1.6));
    canvas.fill(gloss, WithAlpha(kWhite, pressed ? 0.18 : 0.45));
}

// The tip lies 0.78 of the half size left of the centre, and the barbs run back equally far in x
// and y, which makes them 45 degrees. At size 20 the shaft goes from -7.8 to 7.8, and the stroke
// adds its thickness beyond that.
Shape BackArrow(double cx, double cy, double size, double stroke) {
    double h = size / 2;
    Vec2 tip{cx - h * 0.78, cy};
    Shape shaft = Segment(tip, {cx + h * 0.78, cy}, stroke);
    Shape head = Polyline(
        {{tip.x + h * 0.68, cy - h * 0.68}, tip, {tip.x + h * 0.68, cy + h * 0.68}}, stroke);
    return Unite(shaft, head);
}

Shape LightBulb(double cx, double cy, double size) {
    double r = size * 0.3;
    double glassY = cy - size * 0.12;
    Shape glass = Circle(cx, glassY, r);
    double neckW = r * 1.05;
    // The neck's upper corners lie inside the glass, so the two join without a notch.
    Shape neck = Polygon({{cx - r * 0.78, glassY + r * 0.55},
                          {cx + r * 0.78, glassY + r * 0.55},
                          {cx + neckW / 2, glassY + r * 1.35},
                          {cx - neckW / 2, glassY + r * 1.35}});
    // The cap starts 0.15 of the radius below the neck, about 1 at size 22, and that slit is what
    // sets it apart from the bulb.
    double capTop = glassY + r * 1.5;
    Shape cap = RoundRect(cx - neckW / 2, capTop, neckW, size * 0.16, size * 0.05);
    return Unite({glass, neck, cap});
}

Shape TurnArrow(double cx, double cy, double size, double stroke) {
    double r = size / 2 - stroke;
    std::vector<Vec2> arc;
    // From the top, round the left, the bottom and the right, stopping short of the top.
    for (int deg = -75; deg <= 215; deg += 10) {
        // Angles count clockwise from the top, hence sine for x and a subtracted cosine for y: 90
        // degrees is the rightmost point.
        double a = deg * std::numbers::pi / 180.0;
        arc.push_back(Vec2{cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    // Reversing makes the -75 degree point the last one, which is where the head is attached.
    std::reverse(arc.begin(), arc.end());
    Shape body = Polyline(arc, stroke);
    // The head points along the arc's end, to the left at the top.
    Vec2 end = arc.back();
    double h = stroke * 1.5;
    Shape head = Polygon({{end.x - h * 1.1, end.y},
                          {end.x + h * 0.6, end.y - h * 1.2},
                          {end.x + h * 0.6, end.y + h * 1.2}});
    return Unite(body, head);
}

Shape Cross(double cx, double cy, double size, double stroke) {
    double h = size / 2;
    return Unite(Segment({cx - h, cy - h}, {cx + h, cy + h}, stroke),
                 Segment({cx - h, cy + h}, {cx + h, cy - h}, stroke));
}

Shape PlayTriangle(double cx, double cy, double size) {
    // The triangle is built smaller by the corner radius and then inflated by it, so rounding does
    // not add to its height: at size 30 the corners lie at 12.6 above and below, and 2.4 more
    // makes 15.
    double r = size * 0.08;
    double h = size / 2 - r;
    Shape tri = Polygon({{cx - h * 0.62, cy - h}, {cx + h, cy}, {cx - h * 0.62, cy + h}});
    return tri.inflated(r);
}

Shape Speaker(double cx, double cy, double size) {
    double s = size;
    Shape box = RoundRect(cx - 0.46 * s, cy - 0.17 * s, 0.24 * s, 0.34 * s, 0.04 * s);
    // The cone begins 0.04 of the size inside the box, so no gap opens between them.
    Shape cone = Polygon({{cx - 0.26 * s, cy - 0.17 * s},
                          {cx + 0.04 * s, cy - 0.42 * s},
                          {cx + 0.04 * s, cy + 0.42 * s},
                          {cx - 0.26 * s, cy + 0.17 * s}});
    return Unite(box, cone.inflated(0.02 * s));
}

Shape SpeakerWaves(double cx, double cy, double size, double stroke) {
    double s = size;
    double a = std::numbers::pi / 4.2;
    double ox = cx + 0.02 * s;
    return Unite(Arc(ox, cy, 0.2 * s, stroke, -a, a), Arc(ox, cy, 0.4 * s, stroke, -a, a));
}

void PaintPadlock(Canvas& canvas, double cx, double cy, double size, Rgba colour) {
    double s = size;
    double bodyTop = cy - 0.06 * s;
    Shape body = RoundRect(cx - 0.38 * s, bodyTop, 0.76 * s, 0.52 * s, 0.1 * s);
    double ring = 0.22 * s;
    double stroke = 0.12 * s;
    double ringY = bodyTop - 0.12 * s;
    Shape arch =
        Intersect(Circle(cx, ringY, ring).outline(stroke), Rect(cx - s, ringY - s, 2 * s, s));
    // The legs are 0.14 of the size long but the body starts 0.12 below the ring's centre, so they
    // end 0.02 inside it and the shackle stays attached.
    Shape legs = Unite(Rect(cx - ring - stroke / 2, ringY, stroke, 0.14 * s),
                       Rect(cx + ring - stroke / 2, ringY, stroke, 0.14 * s));
    canvas.fillSoft(body.moved(0, 0.04 * s), WithAlpha(kBlack, 0.12), 0.03 * s);
    canvas.fill(Unite(arch, legs), colour);
    canvas.fill(body, colour);
    double holeY = bodyTop + 0.22 * s;
    Shape hole = Unite(Circle(cx, holeY, 0.075 * s),
                       RoundRect(cx - 0.035 * s, holeY, 0.07 * s, 0.16 * s, 0.03 * s));
    // Erased last because it has to cut into the body already painted; a strength of 0.85 leaves a
    // trace of the colour in the keyhole.
    canvas.erase(hole, 0.85);
}

}  // namespace tessera
