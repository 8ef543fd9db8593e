// The runtime's own cost: one headless frame of a screen whose entities all step and draw.
#include <benchmark/benchmark.h>

#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"

namespace {

using namespace tessera;

// Drifts right by half a unit a step and returns to x = 0 once past 480, so the entities stay
// within the screen's width however long the benchmark runs.
class Mover : public Entity {
  public:
    static constexpr int kTypeNumber = 1;
    static constexpr const char* kTypeName = "Mover";

  protected:
    void onStep() override {
        x += 0.5;
        if (x > 480) {
            x = 0;
        }
    }
};

void BM_FrameWithEntities(benchmark::State& state) {
    HeadlessBackend backend(Size{480, 854});
    Runtime rt(backend, SystemInfo{});
    rt.log().setQuiet(true);
    SpriteInfo square;
    square.name = "square";
    square.width = square.height = 40;
    square.originX = square.originY = 20;
    square.box = SpriteBox{0, 0, 40, 40};
    SpriteId sprite = rt.assets().addSprite(square);
    rt.addScreen(ScreenDef{"bench", 480, 60, kBlack, nullptr});
    rt.start();
    for (int i = 0; i < state.range(0); ++i) {
        // Spreads the entities over the screen: number 480 wraps back to x = 0 but sits at y =
        // 3360 % 854 = 798.
        Entity& e = rt.create<Mover>(i % 480, (i * 7) % 854);
        e.sprite = sprite;
        // Five depths in turn, so 500 entities fall 100 to a depth.
        e.depth = i % 5;
    }
    FrameInput in;
    in.pointerX = 240;
    in.pointerY = 400;
    for (auto _ : state) {
        rt.runFrame(in);
        benchmark::DoNotOptimize(rt.drawList().commands.size());
    }
    // An item is one entity in one frame, 500 for each iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEntities)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
