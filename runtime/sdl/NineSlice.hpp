#pragma once

#include "runtime/Image.hpp"

namespace tessera {

// Stretches a picture to width x height keeping its corners: corners of `srcCorner` picture
// pixels become `dstCorner` output pixels, the edges stretch along their length and the middle
// both ways, smoothly (bilinear, on premultiplied colours so clear pixels leave no dark rims).
Image ComposeNineSlice(const Image& src, int srcCorner, int width, int height, int dstCorner);

}  // namespace tessera
