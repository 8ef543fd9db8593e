/*
 * Paints shapes into an image by asking, for each pixel, how far its centre lies from the shape's
 * edge. Distances are in sprite units and negative inside. The public calls fill, fillSoft and
 * erase each hand forEachCovered two functions: one turns a position into coverage from 0 to 1,
 * the other applies that coverage to the pixel. forEachCovered limits the work to the shape's
 * bounds, the image and the canvas's rows.
 */
#include "runtime/paint/PaintCanvas.hpp"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

// Eases from 0 to 1 with a flat slope at both ends, so a blurred edge shows no line where it
// begins or stops.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Clamping comes first so that adding the half for rounding gives at most 255.5, which still
// truncates to 255.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// Source-over with straight alpha: the colour is weighted by the two alphas.
void BlendOver(std::uint8_t* px, Rgba c, double alpha) {
    if (alpha <= 0) {
        return;
    }
    double da = px[3] / 255.0;
    double out = alpha + da * (1 - alpha);
    if (out <= 0) {
        return;
    }
    // What remains of the old pixel's alpha. Dividing by the total keeps the colour straight: red
    // 255 at alpha 0.5 over black at about 0.5 gives 127.5 / 0.75 = 170, with alpha near 0.75.
    double keep = da * (1 - alpha);
    px[0] = ToByte((c.r * alpha + px[0] * keep) / out);
    px[1] = ToByte((c.g * alpha + px[1] * keep) / out);
    px[2] = ToByte((c.b * alpha + px[2] * keep) / out);
    px[3] = ToByte(out * 255);
}

}  // namespace

Paint Paint::Linear(Vec2 start, Rgba from, Vec2 end, Rgba to) {
    return Paint(Kind::Linear, start, end, from, to);
}

Paint Paint::Radial(Vec2 centre, double radius, Rgba from, Rgba to) {
    // The radius travels in the x of the second point, where at() reads it back.
    return Paint(Kind::Radial, centre, Vec2{radius, 0}, from, to);
}

Rgba Paint::at(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return from_;
        case Kind::Linear: {
            double dx = b_.x - a_.x;
            double dy = b_.y - a_.y;
            double len2 = dx * dx + dy * dy;
            // Projects the point onto the line from start to end, as a fraction of its length. If
            // the two coincide, the whole paint takes the first colour; a radial paint of no
            // radius takes the second.
            double t = len2 > 0 ? ((p.x - a_.x) * dx + (p.y - a_.y) * dy) / len2 : 0;
            return Mix(from_, to_, std::clamp(t, 0.0, 1.0));
        }
        case Kind::Radial: {
            double r = b_.x;
            double d = std::hypot(p.x - a_.x, p.y - a_.y);
            return Mix(from_, to_, r > 0 ? std::clamp(d / r, 0.0, 1.0) : 1.0);
        }
    }
    return from_;
}

// A scale that is zero, negative or not finite is stored as 0, which makes every paint call do
// nothing.
Canvas::Canvas(Image& target, double scale, bool antialias, ImageRows rows)
    : image_(target),
      scale_(std::isfinite(scale) && scale > 0 ? scale : 0),
      antialias_(antialias),
      rows_(rows) {}

Canvas::Canvas(Image& target, const PaintRequest& request, bool antialias)
    : Canvas(target, request.scale, antialias, request.rows) {}

// Coverage is one half on the edge itself. With softness 4 it is 1 at distance -4, 0.5 at 0 and 0
// at 4.
double Canvas::softCoverage(double distance, double softness) const {
    if (softness > 0) {
        return Smooth((softness - distance) / (2 * softness));
    }
    return distance <= 0 ? 1.0 : 0.0;
}

double Canvas::edgeCoverage(const Shape& shape, Vec2 centre) const {
    double d = shape.distance(centre);
    if (!antialias_) {
        return d <= 0 ? 1.0 : 0.0;
    }
    // A single outline is smoothed from its distance. Joined parts are sampled on their
    // edges, which keeps parts that meet edge to edge free of seams; their distance never
    // overstates how far the edge is, so a pixel whose centre lies more than half a diagonal
    // from it is wholly in or out.
    if (!shape.joined()) {
        // Multiplying by the scale turns the distance into pixels, so the ramp is one pixel wide:
        // a centre a quarter pixel outside gets 0.25.
        return std::clamp(0.5 - d * scale_, 0.0, 1.0);
    }
    double pixel = 1 / scale_;
    if (d >= kHalfDiagonal * pixel) {
        return 0;
    }
    if (d <= -kHalfDiagonal * pixel) {
        return 1;
    }
    int inside = 0;
    for (int k = 0; k < kSamples; ++k) {
        double u = (k + 0.5) / kSamples - 0.5;
        // The stride shares no factor with the sample count, so the rows run 0, 7, 14, 5 and so on
        // without repeating.
        double v = ((k * kSampleStride) % kSamples + 0.5) / kSamples - 0.5;
        inside += shape.distance({centre.x + u * pixel, centre.y + v * pixel}) <= 0 ? 1 : 0;
    }
    return static_cast<double>(inside) / kSamples;
}

template <typename Coverage, typename Apply>
void Canvas::forEachCovered(const Shape& shape, double reach, Coverage coverage, Apply apply) {
    if (scale_ <= 0 || image_.width <= 0 || image_.height <= 0 ||
        image_.rgba.size() < static_cast<std::size_t>(image_.width) * image_.height * 4) {
        return;
    }
    Bounds b = shape.bounds().grown(reach + 1 / scale_);
    auto clampTo = [](double v, int limit) {
        // Clamped while still a double, because converting a value outside the range of int is
        // undefined.
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    int x0 = clampTo(std::floor(b.left * scale_), image_.width);
    int x1 = clampTo(std::ceil(b.right * scale_), image_.width);
    // The row limits can only narrow the range, so rows beyond the image are harmless and an empty
    // overlap paints nothing.
    int y0 = std::max(clampTo(std::floor(b.top * scale_), image_.height), rows_.first);
    int y1 = std::min(clampTo(std::ceil(b.bottom * scale_), image_.height), rows_.last);
    // Blocks of pixels wholly inside or outside the shape, judged from the distance at their
    // centre, are done without asking the shape about every pixel. (Where the blocks start
    // changes nothing: a pixel judged with its block gets the coverage it would get alone.)
    double blockRadius = kBlock * kHalfDiagonal / scale_;
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            int ex = std::min(bx + kBlock, x1);
            int ey = std::min(by + kBlock, y1);
            double d = shape.distance({(bx + ex) / 2.0 / scale_, (by + ey) / 2.0 / scale_});
            // No pixel centre in a block is further than blockRadius from the block's centre. At
            // scale 1 with a reach of 0.7072, a full block is skipped when its distance exceeds
            // about 6.36 and is solid below -6.36.
            bool outside = d - blockRadius > reach;
            bool inside = d + blockRadius < -reach;
            if (outside) {
                continue;
            }
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    Vec2 p{(x + 0.5) / scale_, (y + 0.5) / scale_};
                    double c = inside ? 1.0 : coverage(p);
                    if (c > 0) {
                        apply(image_.pixel(x, y), p, c);
                    }
                }
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    forEachCovered(
        shape, kHalfDiagonal / scale_, [&](Vec2 p) { return edgeCoverage(shape, p); },
        [&](std::uint8_t* px, Vec2 p, double c) {
            Rgba colour = paint.at(p);
            BlendOver(px, colour, colour.a * c);
        });
}

// With a softness of zero or less the edge is hard, even when anti-aliasing is on.
void Canvas::fillSoft(const Shape& shape, const Paint& paint, double softness) {
    double soft = std::max(softness, 0.0);
    forEachCovered(
        shape, soft + kHalfDiagonal / scale_,
        [&](Vec2 p) { return softCoverage(shape.distance(p), soft); },
        [&](std::uint8_t* px, Vec2 p, double c) {
            Rgba colour = paint.at(p);
            BlendOver(px, colour, colour.a * c);
        });
}

// Only alpha changes and the colour bytes stay: alpha 200 at half coverage and full strength
// becomes 100.
void Canvas::erase(const Shape& shape, double strength) {
    double s = std::clamp(strength, 0.0, 1.0);
    forEachCovered(
        shape, kHalfDiagonal / scale_, [&](Vec2 p) { return edgeCoverage(shape, p); },
        [&](std::uint8_t* px, Vec2, double c) { px[3] = ToByte(px[3] * (1 - c * s)); });
}

}  // namespace tessera
