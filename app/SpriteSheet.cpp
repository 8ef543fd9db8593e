#include "app/SpriteSheet.hpp"

#include <cstdio>

namespace tessera {

int RunSpriteSheet(const Options&) {
    std::fprintf(stderr, "--sprite-sheet is not available yet\n");
    return 1;
}

}  // namespace tessera
