/*
 * Builds shapes as functions from a point to a signed distance, each paired with a box that bounds
 * it. Basic outlines compute the distance directly, and combining them wraps the parts' functions
 * in a new one, with the minimum for a union and the maximum for an overlap or a cut. The wrappers
 * hold their own copies of the parts, so temporaries may be passed in and a finished shape depends
 * on nothing outside itself. Unions of many parts go through a grid of buckets, so that a lookup
 * only asks the parts near the point.
 */
#include "runtime/paint/PaintShape.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace tessera {

namespace {

double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Starts from the first point rather than from zero, so that the origin isn't drawn into the box.
// No points give an empty box at the origin.
Bounds BoundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) {
        return {};
    }
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = Sub(p, a);
    Vec2 ba = Sub(b, a);
    double len2 = Dot(ba, ba);
    // h is the place of the nearest point along the segment, clamped to its ends. From (0,0) to
    // (10,0), the point (13,4) gives 1.3, clamped to 1, and so distance 5. When both ends coincide
    // h is 0 and the distance is that to the point a.
    double h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0, 1.0) : 0.0;
    return Length(pa.x - ba.x * h, pa.y - ba.y * h);
}

// The point where a line from `from` touches the circle (centre, radius), on the side `side`.
Vec2 TangentPoint(Vec2 centre, double radius, Vec2 from, double side) {
    Vec2 d = Sub(from, centre);
    double len = Length(d.x, d.y);
    // Radius and tangent meet at a right angle, so the cosine of the angle at the centre is radius
    // / len. The direction towards `from` is then turned by that angle, one way or the other by
    // `side`. `from` must not be the centre itself, as len would be 0.
    double angle = std::acos(std::clamp(radius / len, -1.0, 1.0)) * side;
    double ux = d.x / len;
    double uy = d.y / len;
    double c = std::cos(angle);
    double s = std::sin(angle);
    return {centre.x + radius * (ux * c - uy * s), centre.y + radius * (ux * s + uy * c)};
}

}  // namespace

Bounds Union(const Bounds& a, const Bounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Bounds Intersection(const Bounds& a, const Bounds& b) {
    Bounds r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
    // Boxes that don't meet would come out with right before left; they collapse to zero size
    // instead. Spans 0 to 4 and 10 to 12 first give 10 to 4, then 10 to 10.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

Shape::Shape(Bounds bounds, Distance distance, bool joined)
    : bounds_(bounds), distance_(std::move(distance)), joined_(joined) {}

Shape Shape::moved(double dx, double dy) const {
    Distance d = distance_;
    return Shape(
        bounds_.moved(dx, dy),
        [d, dx, dy](Vec2 p) {
            // Moving the shape one way is the same as moving the asked point the other way.
            return d({p.x - dx, p.y - dy});
        },
        joined_);
}

Shape Shape::inflated(double by) const {
    Distance d = distance_;
    return Shape(
        bounds_.grown(std::max(by, 0.0)), [d, by](Vec2 p) { return d(p) - by; }, joined_);
}

Shape Shape::outline(double width) const {
    Distance d = distance_;
    double half = width / 2;
    // The absolute value makes both sides of the edge alike. With width 2, a point 0.5 inside the
    // edge gives -0.5 and lies in the band, while one 3 inside gives 2 and lies outside it.
    return Shape(
        bounds_.grown(half), [d, half](Vec2 p) { return std::abs(d(p)) - half; }, joined_);
}

Shape Unite(const Shape& a, const Shape& b) {
    return Shape(
        Union(a.bounds(), b.bounds()),
        [a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }, true);
}

namespace {

// Many parts (the tiles of a text) are looked up through a grid of buckets, each listing the
// parts that come within kReach of it. Farther than kReach from every part, the union reports
// kReach: a safe underestimate, and more than anti-aliasing or a soft edge ever looks at.
class PartGrid {
  public:
    static constexpr double kReach = 4;
    static constexpr double kBucket = 6;

    PartGrid(std::vector<Shape> parts, Bounds bounds) : parts_(std::move(parts)), area_(bounds) {
        // The area, columns_ and rows_ must be set before the loop below, since row() and column()
        // use them. A union 30 wide grows to 38, which takes 7 buckets of 6.
        area_ = area_.grown(kReach);
        columns_ = std::max(1, static_cast<int>(std::ceil((area_.right - area_.left) / kBucket)));
        rows_ = std::max(1, static_cast<int>(std::ceil((area_.bottom - area_.top) / kBucket)));
        buckets_.resize(static_cast<std::size_t>(columns_) * rows_);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            // Growing each box by kReach puts a part in every bucket where it could be nearer than
            // kReach, so distance() needs to look at one bucket only. This relies on a part's box
            // really holding the part.
            Bounds b = parts_[i].bounds().grown(kReach);
            for (int r = row(b.top); r <= row(b.bottom); ++r) {
                for (int c = column(b.left); c <= column(b.right); ++c) {
                    buckets_[static_cast<std::size_t>(r) * columns_ + c].push_back(i);
                }
            }
        }
    }

    double distance(Vec2 p) const {
        if (p.x < area_.left || p.y < area_.top || p.x >= area_.right || p.y >= area_.bottom) {
            return kReach;
        }
        // Starting at kReach caps the result for points outside. Code that inflates or outlines
        // such a union should stay below that amount, as the distance stops growing there.
        double d = kReach;
        for (std::size_t i :
             buckets_[static_cast<std::size_t>(row(p.y)) * columns_ + column(p.x)]) {
            d = std::min(d, parts_[i].distance(p));
        }
        return d;
    }

  private:
    int column(double x) const {
        // Clamping catches a right edge that falls exactly on the end of the last bucket, which
        // would otherwise give an index one too high.
        return std::clamp(static_cast<int>((x - area_.left) / kBucket), 0, columns_ - 1);
    }
    int row(double y) const {
        return std::clamp(static_cast<int>((y - area_.top) / kBucket), 0, rows_ - 1);
    }

    std::vector<Shape> parts_;
    Bounds area_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<std::size_t>> buckets_;
};

// Number of parts from which Unite uses the grid; below it, asking each part in turn does the job.
constexpr std::size_t kGridFrom = 12;

}  // namespace

Shape Unite(const std::vector<Shape>& shapes) {
    if (shapes.empty()) {
        // With no parts each point is far outside. Polyline ends up here when it gets fewer than
        // two points.
        return Shape(Bounds{}, [](Vec2) { return 1e9; });
    }
    Bounds bounds = shapes[0].bounds();
    for (const Shape& s : shapes) {
        bounds = Union(bounds, s.bounds());
    }
    if (shapes.size() >= kGridFrom) {
        // Shared, so that copying the shape, as the combining functions do, doesn't copy the parts
        // and buckets.
        auto grid = std::make_shared<const PartGrid>(shapes, bounds);
        return Shape(
            bounds, [grid](Vec2 p) { return grid->distance(p); }, true);
    }
    return Shape(
        bounds,
        [shapes](Vec2 p) {
            double d = 1e9;
            for (const Shape& s : shapes) {
                d = std::min(d, s.distance(p));
            }
            return d;
        },
        true);
}

Shape Intersect(const Shape& a, const Shape& b) {
    return Shape(
        Intersection(a.bounds(), b.bounds()),
        [a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); },
        a.joined() || b.joined());
}

Shape Subtract(const Shape& a, const Shape& b) {
    // Negating b's distance swaps its inside and outside. The box of a is enough, since cutting
    // can't add pixels.
    return Shape(
        a.bounds(), [a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); },
        a.joined() || b.joined());
}

Shape RoundRect(double left, double top, double width, double height, double radius) {
    double hw = width / 2;
    double hh = height / 2;
    // The radius is limited to half the shorter side. Width and height must not be negative,
    // because clamp needs its upper limit to be no lower than 0.
    double r = std::clamp(radius, 0.0, std::min(hw, hh));
    double cx = left + hw;
    double cy = top + hh;
    return Shape(Bounds{left, top, left + width, top + height}, [=](Vec2 p) {
        // Measures from an inner box that is smaller by r on each side, then takes r off again.
        // For a 10 by 10 box at (0, 0) with radius 2, the corner (10,10) gives q = (2,2) and 2.83
        // - 2 = 0.83, outside; the centre gives -3 - 2 = -5.
        double qx = std::abs(p.x - cx) - hw + r;
        double qy = std::abs(p.y - cy) - hh + r;
        return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    });
}

Shape Rect(double left, double top, double width, double height) {
    return RoundRect(left, top, width, height, 0);
}

Shape Circle(double cx, double cy, double radius) {
    return Shape(Bounds{cx - radius, cy - radius, cx + radius, cy + radius},
                 [=](Vec2 p) { return Length(p.x - cx, p.y - cy) - radius; });
}

Shape Polygon(std::vector<Vec2> points) {
    // The box has to be taken before the points are moved into the function.
    Bounds bounds = BoundsOf(points);
    return Shape(bounds, [pts = std::move(points)](Vec2 p) {
        std::size_t n = pts.size();
        if (n < 3) {
            return 1e9;
        }
        double d = 1e18;
        double sign = 1;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            Vec2 e = Sub(pts[j], pts[i]);
            Vec2 w = Sub(p, pts[i]);
            double len2 = Dot(e, e);
            double h = len2 > 0 ? std::clamp(Dot(w, e) / len2, 0.0, 1.0) : 0.0;
            double bx = w.x - e.x * h;
            double by = w.y - e.y * h;
            // Squared distances are compared, so one root at the end is enough.
            d = std::min(d, bx * bx + by * by);
            bool c1 = p.y >= pts[i].y;
            bool c2 = p.y < pts[j].y;
            bool c3 = e.x * w.y > e.y * w.x;
            // Flips the sign for each edge that the point's horizontal line crosses on one side,
            // so an odd count means inside. An edge includes its upper end but not its lower one,
            // so a corner between two edges isn't counted twice.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(d);
    });
}

Shape Segment(Vec2 a, Vec2 b, double width) {
    double half = width / 2;
    Bounds bounds = BoundsOf({a, b}).grown(half);
    return Shape(bounds, [=](Vec2 p) { return SegmentDistance(p, a, b) - half; });
}

Shape Polyline(const std::vector<Vec2>& points, double width) {
    std::vector<Shape> parts;
    for (std::size_t i = 1; i < points.size(); ++i) {
        parts.push_back(Segment(points[i - 1], points[i], width));
    }
    return Unite(parts);
}

Shape Star(double cx, double cy, double outerRadius, double innerRadius, int points) {
    std::vector<Vec2> pts;
    // Outer and inner corners alternate, hence twice the tips, with at least two tips. Five tips
    // give 10 corners 36 degrees apart, starting at -90 degrees, which is up because y grows
    // downwards.
    int n = std::max(points, 2) * 2;
    for (int i = 0; i < n; ++i) {
        double r = i % 2 == 0 ? outerRadius : innerRadius;
        double angle = -std::numbers::pi / 2 + std::numbers::pi * i / (n / 2);
        pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return Polygon(std::move(pts));
}

Shape Heart(double cx, double top, double size) {
    // 0.23 + 0.27 = 0.5, so the two circles together span exactly `size`. At size 100 their radius
    // is 27 and they overlap by 8 in the middle.
    double r = size * 0.27;
    Vec2 left{cx - size * 0.23, top + r};
    Vec2 right{cx + size * 0.23, top + r};
    Vec2 tip{cx, top + size * 0.92};
    Vec2 tl = TangentPoint(left, r, tip, 1);
    Vec2 tr = TangentPoint(right, r, tip, -1);
    // The sides run from the tip to the outer tangent points, so they flow into the circles
    // without a kink. Passing through both centres makes the body overlap the circles instead of
    // merely touching them.
    Shape body = Polygon({tl, left, {cx, top + r}, right, tr, tip});
    return Unite({Circle(left.x, left.y, r), Circle(right.x, right.y, r), body});
}

}  // namespace tessera
