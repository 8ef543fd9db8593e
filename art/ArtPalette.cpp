/*
 * Looks up world colours by a folded index, so stray world numbers still give a colour.
 */
#include "art/ArtPalette.hpp"

namespace tessera {

int FoldFrame(int frame, int count) {
    if (count <= 0) {
        return 0;
    }
    int f = frame % count;
    // C++ remainders keep the dividend's sign: -1 % 6 is -1, which becomes 5.
    return f < 0 ? f + count : f;
}

Color WorldColour(int world) {
    return kWorldColours[static_cast<std::size_t>(FoldFrame(world, kWorldCount))];
}

Color WorldFace(int world) {
    switch (FoldFrame(world, kWorldCount)) {
        case 0:
            return kAccent;
        case 4:
            return Color{206, 190, 64};
        default:
            return WorldColour(world);
    }
}

}  // namespace tessera
