// The cost of drawing one frame at 480 x 854 through the software rasteriser: a game screen as
// it looks mid-level (board frame, falling background rectangles, silhouette tiles, five blocks
// with their squares, highlights and outlines, the stripe, the back button), the same under a
// screen change's fade, and a screen of 300 small translucent rectangles.
#include <benchmark/benchmark.h>

#include "runtime/Journal.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/assets/GameArt.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"

namespace {

using namespace tessera;

constexpr Size kDisplay{480, 854};

DrawCommand Sprite(SpriteId sprite, int frame, double x, double y, Color blend = kWhite) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.color = blend;
    return c;
}

DrawCommand Box(double x1, double y1, double x2, double y2, Color color, double alpha) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color;
    c.alpha = alpha;
    return c;
}

enum class Scene { GameScreen, GameScreenFading, ManyRectangles };

DrawList Frame(const GameArt& art, Scene scene) {
    DrawList list;
    list.portSize = list.guiSize = kDisplay;
    DrawCommand view;
    view.kind = DrawCommand::Kind::BeginView;
    view.area = view.port = Rect{0, 0, 480, 854};
    list.commands.push_back(view);
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = Color{40, 44, 60};
    list.commands.push_back(clear);
    if (scene == Scene::ManyRectangles) {
        for (int i = 0; i < 300; ++i) {
            list.commands.push_back(Box(i % 20 * 24, i / 20 * 56, i % 20 * 24 + 20,
                                        i / 20 * 56 + 50, Color{200, 100, 50}, 0.6));
        }
        return list;
    }
    DrawCommand frame = Sprite(art.boardFrame, 0, 20, 100);
    frame.width = 440;
    frame.height = 600;
    list.commands.push_back(frame);
    for (int i = 0; i < 15; ++i) {
        double size = 24 + (i % 3) * 20;
        list.commands.push_back(Box(i * 31 % 450, i * 57 % 800, i * 31 % 450 + size,
                                    i * 57 % 800 + size, Color{20, 20, 30}, 0.15));
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            list.commands.push_back(Sprite(art.solutionTile, 1, 160 + col * 40, 180 + row * 40));
        }
    }
    const Color colours[5] = {
        {235, 87, 87}, {242, 153, 74}, {111, 207, 151}, {86, 156, 236}, {187, 107, 217}};
    for (int b = 0; b < 5; ++b) {
        for (int s = 0; s < 4; ++s) {
            double x = 60 + b * 80 + (s % 2) * 40;
            double y = 480 + (s / 2) * 40;
            list.commands.push_back(Sprite(art.blockSquare, 0, x, y, colours[b]));
            list.commands.push_back(Sprite(art.blockSquareMask, 0, x, y));
            list.commands.push_back(Sprite(art.blockBorder, s, x, y));
            list.commands.push_back(Sprite(art.blockBorder, 4 + s, x, y));
        }
        list.commands.push_back(Box(40 + b * 80, 760, 110 + b * 80, 772, colours[b], 1));
    }
    list.commands.push_back(Sprite(art.gameBackButton, 2, 40, 40));
    if (scene == Scene::GameScreenFading) {
        list.commands.push_back(Box(0, 0, 480, 854, kBlack, 0.3));  // a screen change
    }
    DrawCommand gui;
    gui.kind = DrawCommand::Kind::BeginGui;
    list.commands.push_back(gui);
    return list;
}

void DrawFrames(benchmark::State& state, Scene scene) {
    HeadlessBackend backend(kDisplay);
    Runtime rt(backend, SystemInfo{});
    rt.log().setQuiet(true);
    GameArt art = RegisterGameArt(rt.assets());
    SoftwareRasterizer raster(rt.log(), FontFolders({}));
    DrawList list = Frame(art, scene);
    std::string why;
    if (!raster.draw(list, rt.assets(), kDisplay, &why)) {  // paints the textures once
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        raster.draw(list, rt.assets(), kDisplay, &why);
    }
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
