/*
 * Measures how different two colours look to a viewer with a given colour vision. A colour goes
 * from sRGB to linear RGB, through a colour blindness matrix if one applies, then to XYZ and
 * L*a*b*, where CIEDE2000 gives the distance. The steps must keep this order, because both
 * matrices expect linear values.
 */
#include "tools/lib/ColourVision.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessera::tools {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Full-strength simulations of protanopia and deuteranopia for linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
// Linear sRGB to CIE XYZ, D65.
constexpr Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                         {0.2126729, 0.7151522, 0.0721750},
                         {0.0193339, 0.1191920, 0.9503041}}};
// Equals the row sums of `kToXyz`, so full white comes out as lightness 100 with a and b at 0, up
// to rounding.
constexpr Vector kWhite{0.95047, 1.0, 1.08883};

Vector Times(const Matrix& m, const Vector& v) {
    Vector r{};
    for (int i = 0; i < 3; ++i) {
        r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return r;
}

// Undoes the sRGB curve, which is a straight line near black: 10 gives 0.039 / 12.92 = 0.003,
// while 255 gives 1.
double Linear(int component) {
    double c = std::clamp(component, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    // The straight part avoids the cube root's steepness near 0. At 0 it gives 4/29, and 116 *
    // 4/29 - 16 makes black's lightness 0.
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double Degrees(double radians) {
    double d = radians * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The mean hue of two colours, in degrees, for CIEDE2000.
double MeanHue(double h1, double h2, double c1, double c2) {
    // A grey has no hue and is passed as 0, so the sum is simply the other colour's hue.
    if (c1 * c2 == 0) {
        return h1 + h2;
    }
    if (std::abs(h1 - h2) <= 180) {
        return (h1 + h2) / 2;
    }
    // The mean is taken across 0 degrees: 350 and 30 give (380 - 360) / 2 = 10, and 10 and 300
    // give (310 + 360) / 2 = 335.
    return h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
}

double HueDifference(double h1, double h2, double c1, double c2) {
    if (c1 * c2 == 0) {
        return 0;
    }
    // Takes the shorter way round the circle: from 350 to 30 the raw -320 becomes 40.
    double d = h2 - h1;
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        default:
            return "normal vision";
    }
}

Lab SeenAs(Color colour, Vision vision) {
    Vector rgb{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    if (vision != Vision::Normal) {
        rgb = Times(vision == Vision::Protanopia ? kProtanopia : kDeuteranopia, rgb);
        for (double& c : rgb) {
            // The matrices can leave the 0 to 1 range: pure green under protanopia gives red 1.05
            // and blue -0.05.
            c = std::clamp(c, 0.0, 1.0);
        }
    }
    Vector xyz = Times(kToXyz, rgb);
    double fx = LabCurve(xyz[0] / kWhite[0]);
    double fy = LabCurve(xyz[1] / kWhite[1]);
    double fz = LabCurve(xyz[2] / kWhite[2]);
    return Lab{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y) {
    double c1 = std::hypot(x.a, x.b);
    double c2 = std::hypot(y.a, y.b);
    double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis by up to half for colours near grey and hardly at all for strong ones,
    // before chroma and hue are taken.
    double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    double a1 = (1 + g) * x.a;
    double a2 = (1 + g) * y.a;
    double cp1 = std::hypot(a1, x.b);
    double cp2 = std::hypot(a2, y.b);
    double h1 = (a1 == 0 && x.b == 0) ? 0 : Degrees(std::atan2(x.b, a1));
    double h2 = (a2 == 0 && y.b == 0) ? 0 : Degrees(std::atan2(y.b, a2));

    double dL = y.l - x.l;
    double dC = cp2 - cp1;
    double dh = HueDifference(h1, h2, cp1, cp2);
    double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    double meanL = (x.l + y.l) / 2;
    double meanC = (cp1 + cp2) / 2;
    double meanH = MeanHue(h1, h2, cp1, cp2);
    double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
               0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    double sl =
        1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    double sc = 1 + 0.045 * meanC;
    double sh = 1 + 0.015 * meanC * t;
    double meanC7p = std::pow(meanC, 7);
    double rc = 2 * std::sqrt(meanC7p / (meanC7p + std::pow(25.0, 7)));
    double dTheta = 30 * std::exp(-((meanH - 275) / 25) * ((meanH - 275) / 25));
    // Couples chroma and hue, mainly around hue 275. As `rc` stays below 2, this term cannot
    // outweigh the squares and make the sum under the root negative.
    double rt = -std::sin(Radians(2 * dTheta)) * rc;
    double l = dL / sl;
    double c = dC / sc;
    double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double SeenDifference(Color x, Color y, Vision vision) {
    return DeltaE2000(SeenAs(x, vision), SeenAs(y, vision));
}

}  // namespace tessera::tools
