#pragma once

#include "runtime/Assets.hpp"
#include "runtime/Image.hpp"
#include "runtime/paint/PaintColor.hpp"
#include "runtime/paint/PaintShape.hpp"

namespace tessera {

// What a shape is filled with: one colour, or a gradient between two colours.
class Paint {
  public:
    Paint(Rgba colour) : kind_(Kind::Solid), from_(colour), to_(colour) {}  // NOLINT
    static Paint Linear(Vec2 start, Rgba from, Vec2 end, Rgba to);
    // `from` at the centre, `to` at `radius` and beyond.
    static Paint Radial(Vec2 centre, double radius, Rgba from, Rgba to);

    Rgba at(Vec2 p) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vec2 a, Vec2 b, Rgba from, Rgba to)
        : kind_(kind), a_(a), b_(b), from_(from), to_(to) {}

    Kind kind_;
    Vec2 a_;
    Vec2 b_;
    Rgba from_;
    Rgba to_;
};

// Paints shapes given in sprite units into an image that is the sprite's size times `scale`,
// blending each over what is there (straight alpha). Nothing is ever written outside the image,
// nor outside the rows it is given.
class Canvas {
  public:
    Canvas(Image& target, double scale, bool antialias = true, ImageRows rows = {});
    // A painter's canvas: the request's scale and rows. Anti-aliased unless `antialias` says no.
    Canvas(Image& target, const PaintRequest& request, bool antialias = true);

    double scale() const { return scale_; }
    bool antialias() const { return antialias_; }

    void fill(const Shape& shape, const Paint& paint);
    // A blurred fill whose edge fades over `softness` sprite units on either side: shadows and
    // glows. It stays soft with anti-aliasing off.
    void fillSoft(const Shape& shape, const Paint& paint, double softness);
    // Takes `strength` of the alpha away inside the shape.
    void erase(const Shape& shape, double strength = 1);

  private:
    // Coverage of the pixel centred on `centre` by the shape's inside.
    double edgeCoverage(const Shape& shape, Vec2 centre) const;
    double softCoverage(double distance, double softness) const;

    // Edge pixels are sampled at 16 points, one in every row and column of a 16 x 16 grid.
    static constexpr int kSamples = 16;
    static constexpr int kSampleStride = 7;
    static constexpr double kHalfDiagonal = 0.7072;
    static constexpr int kBlock = 8;
    // Calls apply(pixel, centre, coverage) for every pixel that the shape covers, where
    // coverage is partial only within `reach` of its edge.
    template <typename Coverage, typename Apply>
    void forEachCovered(const Shape& shape, double reach, Coverage coverage, Apply apply);

    Image& image_;
    double scale_;
    bool antialias_;
    ImageRows rows_;
};

}  // namespace tessera
