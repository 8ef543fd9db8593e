#pragma once

#include "runtime/Types.hpp"

namespace tessera {

// How a space (the port space or the screen-fixed layer) is fitted into an output of another
// size: one uniform scale, centred, with bars on the two sides that are left over.
struct Letterbox {
    double scale = 1;
    double offsetX = 0;  // output pixels of the left bar
    double offsetY = 0;  // output pixels of the top bar

    static Letterbox Fit(Size space, Size output);

    double toOutputX(double x) const { return offsetX + x * scale; }
    double toOutputY(double y) const { return offsetY + y * scale; }
    double toSpaceX(double x) const { return (x - offsetX) / scale; }
    double toSpaceY(double y) const { return (y - offsetY) / scale; }
};

// Where a view's area (in view pixels) lies in the output: the port's place in the port space,
// fitted into the output by the letterbox.
struct ViewMapping {
    Rect area;  // the view's rectangle in view pixels
    Rect port;  // where it appears in the port space
    Letterbox box;

    double scaleX() const;
    double scaleY() const;
    double toOutputX(double x) const;
    double toOutputY(double y) const;
    double toViewX(double outputX) const;
    double toViewY(double outputY) const;
    // The port's rectangle in output pixels, rounded to whole pixels.
    void portInOutput(int* x, int* y, int* w, int* h) const;
};

}  // namespace tessera
