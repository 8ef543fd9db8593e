#include "app/Run.hpp"

#include <cstdio>
#include <memory>

#include "app/Backends.hpp"
#include "app/Paths.hpp"
#include "app/Services.hpp"
#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Script.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

Size DefaultDisplay(OsKind os) {
    return os == OsKind::Desktop ? Size{480, 854} : Size{720, 1280};
}

// The frame loop: input (from the window or the script), one frame, present, pace.
int Loop(Runtime& rt, Backend& backend, Script* script, const Options& options) {
    long long frames = 0;
    while (!rt.ended()) {
        if (options.frames && frames >= *options.frames) {
            break;
        }
        FrameInput in = backend.poll(rt);
        if (script != nullptr) {
            Script::Step step = script->next(rt, backend, in);
            if (step == Script::Step::Done) {
                break;
            }
            if (step == Script::Step::Failed) {
                std::fprintf(stderr, "%s\n", script->error().c_str());
                return script->exitCode();
            }
        }
        rt.runFrame(in);
        backend.present(rt);
        ++frames;
        backend.waitForNextFrame();
    }
    return 0;
}

}  // namespace

int RunGame(const Options& options, const char* argv0) {
    SystemInfo system{options.os, options.display.value_or(DefaultDisplay(options.os))};
    Journal bootJournal;
    Log bootLog(bootJournal);
    bootLog.setQuiet(options.quiet);
    std::unique_ptr<Backend> backend = MakeBackend(options, system, bootLog);
    if (backend == nullptr) {
        return 1;
    }
    Runtime rt(*backend, system);
    rt.log().setQuiet(options.quiet);
    AttachBackend(*backend, rt);
    if (options.seed) {
        rt.random().forceSeed(*options.seed);
    }
    GameConfig config;
    config.dataDir = ResolveDataDir(options.dataDir, argv0);
    config.saveDir = ResolveSaveDir(options.saveDir);
    config.startLevel = options.level;
    Game game(rt, config);
    InstallServices(game, *backend);
    InstallGame(game);

    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = Script::Load(options.script, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    rt.start();
    int code = Loop(rt, *backend, script ? &*script : nullptr, options);
    if (code == 0 && !options.screenshot.empty()) {
        std::string why;
        if (!backend->saveScreenshot(rt, options.screenshot, &why)) {
            std::fprintf(stderr, "--screenshot %s: %s\n", options.screenshot.c_str(), why.c_str());
            return 2;
        }
    }
    return code;
}

}  // namespace tessera
