#pragma once

#include "runtime/Image.hpp"

namespace tessera {

// Gives fully transparent pixels next to painted ones the colour of those neighbours, so that
// filtering a stretched or scaled texture never pulls a dark fringe into the edges. Alpha is
// left untouched.
void BleedIntoTransparent(Image& image);

}  // namespace tessera
