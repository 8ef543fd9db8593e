#pragma once

#include <algorithm>

#include "runtime/Types.hpp"

namespace tessera {

// A colour being painted: components 0 to 255 as reals, alpha 0 to 1, straight (not
// premultiplied).
struct Rgba {
    double r = 255;
    double g = 255;
    double b = 255;
    double a = 1;
};

constexpr Rgba Opaque(Color c) {
    return Rgba{static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b), 1};
}

constexpr Rgba WithAlpha(Color c, double a) {
    Rgba out = Opaque(c);
    out.a = a;
    return out;
}

constexpr Rgba WithAlpha(Rgba c, double a) {
    c.a = a;
    return c;
}

// Straight interpolation of every component, alpha included.
constexpr Rgba Mix(Rgba from, Rgba to, double t) {
    return Rgba{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Moves a colour towards black (amount < 0) or towards white (amount > 0); alpha is kept.
constexpr Rgba Shade(Rgba c, double amount) {
    Rgba target = amount < 0 ? Rgba{0, 0, 0, c.a} : Rgba{255, 255, 255, c.a};
    double t = amount < 0 ? -amount : amount;
    return Mix(c, target, std::min(t, 1.0));
}

constexpr Rgba Shade(Color c, double amount) {
    return Shade(Opaque(c), amount);
}

}  // namespace tessera
