// Painting the game's art: what preloading every sprite frame costs at start-up, at the scales
// a phone or a desktop window asks for.
#include <benchmark/benchmark.h>

#include <cmath>

#include "art/GameArt.hpp"
#include "art/Sounds.hpp"
#include "runtime/Assets.hpp"

namespace {

using namespace tessera;

void PaintFrames(const SpriteInfo& s, double scale) {
    for (int f = 0; f < s.frameCount; ++f) {
        Image image(static_cast<int>(std::lround(s.width * scale)),
                    static_cast<int>(std::lround(s.height * scale)));
        s.paint(image, PaintRequest{f, scale, true});
        benchmark::DoNotOptimize(image.rgba.data());
    }
}

// Every frame of every sprite, as the loading screen's preloading draws them.
void BM_PaintAllSprites(benchmark::State& state) {
    AssetRegistry assets;
    RegisterGameArt(assets);
    double scale = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
            PaintFrames(*assets.sprite(id), scale);
        }
    }
}
BENCHMARK(BM_PaintAllSprites)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// The same painted a band of rows at a time, as a browser's page paints them a little in each
// frame: what the bands cost beyond painting each picture whole (scale 1.625, bands of N rows).
void BM_PaintAllSpritesInBands(benchmark::State& state) {
    AssetRegistry assets;
    RegisterGameArt(assets);
    constexpr double kScale = 1.625;
    int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
            const SpriteInfo& s = *assets.sprite(id);
            for (int f = 0; f < s.frameCount; ++f) {
                Image image(static_cast<int>(std::lround(s.width * kScale)),
                            static_cast<int>(std::lround(s.height * kScale)));
                for (int row = 0; row < image.height; row += rows) {
                    s.paint(image, PaintRequest{f, kScale, true, ImageRows{row, row + rows}});
                }
                benchmark::DoNotOptimize(image.rgba.data());
            }
        }
    }
}
BENCHMARK(BM_PaintAllSpritesInBands)
    ->Arg(100000)
    ->Arg(32)
    ->Arg(16)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// The title alone: 40 frames, the largest share.
void BM_PaintTitle(benchmark::State& state) {
    AssetRegistry assets;
    GameArt art = RegisterGameArt(assets);
    double scale = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        PaintFrames(*assets.sprite(art.title), scale);
    }
}
BENCHMARK(BM_PaintTitle)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Synthesising the seven sounds at start-up.
void BM_SynthesizeSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (int n = 0; n < kSoundCount; ++n) {
            benchmark::DoNotOptimize(SynthesizeSound(n).samples.data());
        }
    }
}
BENCHMARK(BM_SynthesizeSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
