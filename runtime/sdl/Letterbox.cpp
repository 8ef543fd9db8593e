/*
 * Maps coordinates between a view, its port and the output. A view position is first taken
 * relative to its area, scaled, and then placed from the port's corner through the letterbox; the
 * inverse functions undo the same steps.
 */
#include "runtime/sdl/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace tessera {

namespace {

// An empty or reversed extent counts as 1, so the scales never divide by zero.
double Extent(double from, double to) {
    return to - from > 0 ? to - from : 1;
}

}  // namespace

Letterbox Letterbox::Fit(Size space, Size output) {
    Letterbox box;
    if (space.width <= 0 || space.height <= 0 || output.width <= 0 || output.height <= 0) {
        return box;
    }
    // The smaller ratio makes both sides fit: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, a
    // picture 1440 wide and a left bar of 240.
    box.scale = std::min(static_cast<double>(output.width) / space.width,
                         static_cast<double>(output.height) / space.height);
    // Whole-pixel bars keep the picture on the pixel grid.
    box.offsetX = std::floor((output.width - space.width * box.scale) / 2);
    box.offsetY = std::floor((output.height - space.height * box.scale) / 2);
    return box;
}

double ViewMapping::scaleX() const {
    return box.scale * Extent(port.left, port.right) / Extent(area.left, area.right);
}

double ViewMapping::scaleY() const {
    return box.scale * Extent(port.top, port.bottom) / Extent(area.top, area.bottom);
}

double ViewMapping::toOutputX(double x) const {
    return box.toOutputX(port.left) + (x - area.left) * scaleX();
}

double ViewMapping::toOutputY(double y) const {
    return box.toOutputY(port.top) + (y - area.top) * scaleY();
}

double ViewMapping::toViewX(double outputX) const {
    return area.left + (outputX - box.toOutputX(port.left)) / scaleX();
}

double ViewMapping::toViewY(double outputY) const {
    return area.top + (outputY - box.toOutputY(port.top)) / scaleY();
}

void ViewMapping::portInOutput(int* x, int* y, int* w, int* h) const {
    // Edges are rounded rather than the size, so ports that share an edge meet without a gap or
    // overlap.
    double left = std::round(box.toOutputX(port.left));
    double top = std::round(box.toOutputY(port.top));
    double right = std::round(box.toOutputX(port.right));
    double bottom = std::round(box.toOutputY(port.bottom));
    *x = static_cast<int>(left);
    *y = static_cast<int>(top);
    *w = static_cast<int>(std::max(0.0, right - left));
    *h = static_cast<int>(std::max(0.0, bottom - top));
}

}  // namespace tessera
