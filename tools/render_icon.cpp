// render_icon FILE.png [SIZE]: the program's icon, drawn from the game's own art: a T block of
// four coloured squares on a patch of silhouette tiles.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/GameArt.hpp"
#include "runtime/DrawContext.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"

namespace {

using namespace tessera;

constexpr double kDesign = 256;
constexpr double kTile = 56;

// The icon's commands, recorded the way every frame of the game records its own.
DrawList IconDrawing(const GameArt& art, const AssetRegistry& assets) {
    DrawList list;
    list.portSize = list.guiSize = Size{static_cast<int>(kDesign), static_cast<int>(kDesign)};
    list.antialias = true;
    DrawContext dc(list, assets);
    const Rect whole{0, 0, kDesign, kDesign};
    dc.beginView(0, whole, whole);
    dc.clearView(Color{34, 40, 52});
    const double scale = kTile / 40.0;
    auto square = [&](SpriteId sprite, double x, double y, Color blend) {
        dc.drawSpriteExt(sprite, 0, x, y, scale, scale, blend, 1);
    };
    double left = (kDesign - 3 * kTile) / 2 + kTile / 2;
    double top = (kDesign - 3 * kTile) / 2 + kTile / 2;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            square(art.solutionTile, left + col * kTile, top + row * kTile, kWhite);
        }
    }
    // A T of four squares over the top two rows of the patch.
    const int cells[4][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};
    const Color colours[4] = {{235, 87, 87}, {242, 153, 74}, {111, 207, 151}, {86, 156, 236}};
    for (int i = 0; i < 4; ++i) {
        double x = left + cells[i][0] * kTile;
        double y = top + cells[i][1] * kTile;
        square(art.blockSquare, x, y, colours[i]);
        square(art.blockSquareMask, x, y, kWhite);
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: render_icon FILE.png [SIZE]\n");
        return 2;
    }
    int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "render_icon: the size must be 16 to 1024 pixels\n");
        return 2;
    }
    HeadlessBackend backend(Size{size, size});
    Runtime rt(backend, SystemInfo{});
    rt.log().setQuiet(true);
    GameArt art = RegisterGameArt(rt.assets());
    SoftwareRasterizer rasterizer(rt.log(), FontFolders({}));
    std::string why;
    std::optional<Image> icon =
        rasterizer.render(IconDrawing(art, rt.assets()), rt.assets(), Size{size, size}, &why);
    if (!icon || !SavePng(*icon, argv[1], &why)) {
        std::fprintf(stderr, "render_icon %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    return 0;
}
