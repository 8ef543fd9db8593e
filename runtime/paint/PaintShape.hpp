#pragma once

#include <functional>
#include <vector>

namespace tessera {

struct Vec2 {
    double x = 0;
    double y = 0;
};

// An axis-aligned box in sprite units: left and top inclusive, right and bottom exclusive.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Bounds moved(double dx, double dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
};

Bounds Union(const Bounds& a, const Bounds& b);
Bounds Intersection(const Bounds& a, const Bounds& b);

// A shape in sprite units, given by its signed distance (negative inside, positive outside)
// and a box outside of which it has no pixels. Combined shapes keep a distance that is exact
// near their edges, which is all that anti-aliasing needs.
class Shape {
  public:
    using Distance = std::function<double(Vec2)>;

    // `joined`: built from parts that may meet edge to edge, so that its edge is found by
    // sampling rather than from the distance alone.
    Shape(Bounds bounds, Distance distance, bool joined = false);

    double distance(Vec2 p) const { return distance_(p); }
    const Bounds& bounds() const { return bounds_; }
    bool joined() const { return joined_; }

    Shape moved(double dx, double dy) const;
    // Grows the shape by `by` (shrinks it when negative); corners grow round.
    Shape inflated(double by) const;
    // A band of `width` centred on the shape's edge.
    Shape outline(double width) const;

  private:
    Bounds bounds_;
    Distance distance_;
    bool joined_ = false;
};

Shape Unite(const Shape& a, const Shape& b);
Shape Unite(const std::vector<Shape>& shapes);
Shape Intersect(const Shape& a, const Shape& b);
// `a` with `b` cut out of it.
Shape Subtract(const Shape& a, const Shape& b);

Shape RoundRect(double left, double top, double width, double height, double radius);
Shape Rect(double left, double top, double width, double height);
Shape Circle(double cx, double cy, double radius);
// A closed polygon, in either winding.
Shape Polygon(std::vector<Vec2> points);
// A straight stroke with round caps.
Shape Segment(Vec2 a, Vec2 b, double width);
// Round-capped strokes through consecutive points.
Shape Polyline(const std::vector<Vec2>& points, double width);
// A regular star with `points` tips, the first pointing up.
Shape Star(double cx, double cy, double outerRadius, double innerRadius, int points);
// A heart whose top edge is at `top`, `size` wide and about as high.
Shape Heart(double cx, double top, double size);

}  // namespace tessera
