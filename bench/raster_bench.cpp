// The cost of drawing one frame at 480 x 854 through the software rasteriser: a game screen as
// it looks mid-level (board frame, falling background rectangles, silhouette tiles, five blocks
// with their squares, highlights and outlines, the stripe, the back button), the same under a
// screen change's fade, and a screen of 300 small translucent rectangles.
#include <benchmark/benchmark.h>

#include "art/GameArt.hpp"
#include "runtime/Journal.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"

namespace {

using namespace tessera;

// Frame repeats these numbers as literals for the view and the fade, so a change of size must be
// made there too.
constexpr Size kDisplay{480, 854};

enum class Scene { GameScreen, GameScreenFading, ManyRectangles };

// A representative frame, recorded the way entities draw.
DrawList Frame(const AssetRegistry& assets, const GameArt& art, Scene scene) {
    DrawList list;
    list.portSize = list.guiSize = kDisplay;
    DrawContext dc(list, assets);
    // Both rectangles are the same, so one unit of the coordinates below is one pixel.
    dc.beginView(0, Rect{0, 0, 480, 854}, Rect{0, 0, 480, 854});
    dc.clearView(Color{40, 44, 60});
    auto box = [&dc](double x1, double y1, double x2, double y2, Color color, double alpha) {
        dc.setColor(color);
        dc.setAlpha(alpha);
        dc.fillRect(x1, y1, x2, y2);
    };
    auto sprite = [&dc](SpriteId id, int frame, double x, double y, Color blend = kWhite) {
        dc.drawSpriteExt(id, frame, x, y, 1, 1, blend, 1);
    };
    if (scene == Scene::ManyRectangles) {
        // Twenty columns 24 apart and 15 rows 56 apart. Each rectangle is 20 by 50, so none
        // overlap and the last ends at (476, 834), inside the display.
        for (int i = 0; i < 300; ++i) {
            box(i % 20 * 24, i / 20 * 56, i % 20 * 24 + 20, i / 20 * 56 + 50, Color{200, 100, 50},
                0.6);
        }
        return list;
    }
    dc.drawSpriteStretched(art.boardFrame, 0, 20, 100, 440, 600, kWhite, 1);
    for (int i = 0; i < 15; ++i) {
        // Sides of 24, 44 and 64 in turn. The last square runs from (434, 798) to (498, 862), past
        // the right and bottom edges, so the frame includes shapes that cross the border.
        double size = 24 + (i % 3) * 20;
        box(i * 31 % 450, i * 57 % 800, i * 31 % 450 + size, i * 57 % 800 + size, Color{20, 20, 30},
            0.15);
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            sprite(art.solutionTile, 1, 160 + col * 40, 180 + row * 40);
        }
    }
    const Color colours[5] = {
        {235, 87, 87}, {242, 153, 74}, {111, 207, 151}, {86, 156, 236}, {187, 107, 217}};
    // Each block is a 2 by 2 group of squares 40 apart, and the next block starts 80 further
    // right: square 3 of block 1 lands at (180, 520). A square takes four sprites, the later ones
    // over the earlier, which makes 80 in all.
    for (int b = 0; b < 5; ++b) {
        for (int s = 0; s < 4; ++s) {
            double x = 60 + b * 80 + (s % 2) * 40;
            double y = 480 + (s / 2) * 40;
            sprite(art.blockSquare, 0, x, y, colours[b]);
            sprite(art.blockSquareMask, 0, x, y);
            sprite(art.blockBorder, s, x, y);
            sprite(art.blockBorder, 4 + s, x, y);
        }
        box(40 + b * 80, 760, 110 + b * 80, 772, colours[b], 1);
    }
    sprite(art.gameBackButton, 2, 40, 40);
    if (scene == Scene::GameScreenFading) {
        // Comes after everything else and covers the whole display, so every pixel beneath is
        // blended once more.
        box(0, 0, 480, 854, kBlack, 0.3);  // a screen change
    }
    dc.beginGui();
    return list;
}

// Records one frame and draws that same list in each iteration, so the timing covers the
// rasteriser and not the recording.
void DrawFrames(benchmark::State& state, Scene scene) {
    HeadlessBackend backend(kDisplay);
    Runtime rt(backend, SystemInfo{});
    rt.log().setQuiet(true);
    GameArt art = RegisterGameArt(rt.assets());
    SoftwareRasterizer raster(rt.log(), FontFolders({}));
    DrawList list = Frame(rt.assets(), art, scene);
    std::string why;
    // Done before the timed loop to keep the painting out of it; a failed draw skips the benchmark
    // and reports the reason.
    if (!raster.draw(list, rt.assets(), kDisplay, &why)) {  // paints the textures once
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        raster.draw(list, rt.assets(), kDisplay, &why);
    }
    // An item is one draw command.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(list.commands.size()));
}

void BM_GameScreenFrame(benchmark::State& state) {
    DrawFrames(state, Scene::GameScreen);
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameFading(benchmark::State& state) {
    DrawFrames(state, Scene::GameScreenFading);
}
BENCHMARK(BM_GameScreenFrameFading)->Unit(benchmark::kMicrosecond);

void BM_ManySmallRectangles(benchmark::State& state) {
    DrawFrames(state, Scene::ManyRectangles);
}
BENCHMARK(BM_ManySmallRectangles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
