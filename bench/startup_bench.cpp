// Headless start-up and screen changes: from an empty save to the main menu's first frame,
// with the shipped content and with a generated one of 100 worlds of 100 levels; and a change
// of screen, from the main menu to the world selection and back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/Scratch.hpp"
#include "core/Game.hpp"
#include "core/Screens.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "startup/Install.hpp"

namespace {

using namespace tessera;
namespace fs = std::filesystem;
using bench::Scratch;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The body of a section of an INI text (the lines after its header, up to the next one).
std::string SectionBody(const std::string& text, const std::string& name) {
    std::size_t at = text.find("[" + name + "]\n");
    if (at == std::string::npos) {
        return {};
    }
    at = text.find('\n', at) + 1;
    std::size_t end = text.find("\n[", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
}

// The shipped content, but a level file of `worlds` worlds of `levels` levels, each one the
// first shipped level.
void WriteContent(const fs::path& to, int worlds, int levels) {
    const fs::path shipped = TESSERA_BENCH_DATA_DIR;
    for (const fs::directory_entry& e : fs::directory_iterator(shipped)) {
        if (e.is_regular_file() && e.path().filename() != "levels.ini") {
            fs::copy_file(e.path(), to / e.path().filename());
        }
    }
    std::string text = Read(shipped / "levels.ini");
    std::string level = SectionBody(text, "level_0_0");
    std::vector<std::string> blocks;
    for (int b = 0;; ++b) {
        std::string body = SectionBody(text, "block_0_0_" + std::to_string(b));
        if (body.empty()) {
            break;
        }
        blocks.push_back(body);
    }
    std::ofstream out(to / "levels.ini", std::ios::binary);
    for (int w = 0; w < worlds; ++w) {
        for (int l = 0; l < levels; ++l) {
            std::string id = std::to_string(w) + "_" + std::to_string(l);
            out << "[level_" << id << "]\n" << level << "\n";
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                out << "[block_" << id << "_" << b << "]\n" << blocks[b] << "\n";
            }
        }
    }
}

// The game headless on an empty save folder, run to its main menu.
struct Started {
    explicit Started(const std::string& data) : backend(Size{480, 854}), rt(backend, SystemInfo{}) {
        rt.log().setQuiet(true);
        GameConfig config;
        config.dataDir = data;
        config.saveDir = saves.path().string();
        game = std::make_unique<Game>(rt, config);
        InstallGame(*game);
        rt.start();
        while (rt.screenName() != kMainMenuScreen && !rt.ended()) {
            frame();
        }
    }
    void frame() {
        rt.runFrame(FrameInput{});
        backend.present(rt);
    }

    Scratch saves;
    HeadlessBackend backend;
    Runtime rt;
    std::unique_ptr<Game> game;
};

void Start(benchmark::State& state, const std::string& data) {
    for (auto _ : state) {
        Started s(data);
        benchmark::DoNotOptimize(s.rt.screenName());
    }
}

void BM_StartShipped(benchmark::State& state) {
    Start(state, TESSERA_BENCH_DATA_DIR);
}
BENCHMARK(BM_StartShipped)->Unit(benchmark::kMillisecond);

// Goal: at most 0.2 s of CPU.
void BM_Start10000Levels(benchmark::State& state) {
    Scratch data;
    WriteContent(data.path(), 100, 100);
    Start(state, data.path().string());
}
BENCHMARK(BM_Start10000Levels)->Unit(benchmark::kMillisecond);

// Goal: at most 0.3 ms of CPU a change.
void BM_ScreenChange(benchmark::State& state) {
    Started s(TESSERA_BENCH_DATA_DIR);
    bool toWorlds = true;
    for (auto _ : state) {
        s.rt.gotoScreen(toWorlds ? kWorldSelectionScreen : kMainMenuScreen);
        s.frame();
        toWorlds = !toWorlds;
    }
}
BENCHMARK(BM_ScreenChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
