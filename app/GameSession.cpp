#include "app/GameSession.hpp"

#include <cstdio>

#include "app/Backends.hpp"
#include "app/OptionsContent.hpp"
#include "app/Paths.hpp"
#include "app/Services.hpp"
#include "core/ContentFiles.hpp"
#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

// A phone's portrait display as the platform reports it. Tizen reports its display turned
// (the game turns it back), so its default is given turned.
Size DefaultDisplay(OsKind os) {
    switch (os) {
        case OsKind::Desktop:
            return Size{480, 854};
        case OsKind::Tizen:
            return Size{1280, 720};
        default:
            return Size{720, 1280};
    }
}

// What the options ask of the content and the script they name, checked before a window
// opens: why they are refused, or nothing (and the script, when there is one).
std::optional<std::string> CheckOptions(const Options& options, ContentFiles& content,
                                        std::optional<Script>* script) {
    std::optional<std::string> why;
    if (!options.dataDir.empty()) {
        why = CheckDataFolder(options.dataDir, content);
    }
    if (!why && options.level) {
        why = CheckStartLevel(*options.level, content);
    }
    if (!why && !options.script.empty()) {
        std::string error;
        *script = Script::Load(options.script, &error);
        if (!*script) {
            why = error;
        }
    }
    return why;
}

}  // namespace

GameSession::GameSession(const Options& options) : options_(options) {}

// Defined here because the header only declares Backend, Runtime and Game, and the unique_ptr
// members need the full types to delete them. They go in reverse order of declaration: the game
// before its runtime, the runtime before its backend.
GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::Start(const Options& options, const char* argv0,
                                                int* exitCode) {
    std::unique_ptr<GameSession> s(new GameSession(options));
    SystemInfo system{options.os, options.display.value_or(DefaultDisplay(options.os))};
    s->bootLog_.setQuiet(options.quiet);
    GameConfig config;
    config.dataDir = ResolveDataDir(options.dataDir, argv0);
    config.saveDir = ResolveSaveDir(options.saveDir);
    config.startLevel = options.level;
    config.content = std::make_shared<ContentFiles>(config.dataDir, s->bootLog_);
    // The loading logo is painted while the options are checked and the window opens.
    PaintedAhead logo = PaintLoadingLogoAhead(options, system);
    // Checked while the window system starts.
    ContentFiles& content = *config.content;
    if (std::optional<std::string> why = CheckWhileTheWindowSystemStarts(
            options, [&] { return CheckOptions(options, content, &s->script_); })) {
        *exitCode = RejectCommandLine(*why);
        return nullptr;
    }
    s->backend_ = MakeBackend(options, system, s->bootLog_);
    if (s->backend_ == nullptr) {
        *exitCode = 1;
        return nullptr;
    }
    s->rt_ = std::make_unique<Runtime>(*s->backend_, system);
    Runtime& rt = *s->rt_;
    rt.log().setQuiet(options.quiet);
    AttachBackend(*s->backend_, rt);
    if (options.seed) {
        rt.random().forceSeed(*options.seed);
    }
    s->game_ = std::make_unique<Game>(rt, config);
    if (SavesInBackground(options)) {
        // A first start saves its new progress while the loading screen is made: the window
        // shows its first frame while the save is synced.
        s->game_->ini.saveInBackground();
    }
    InstallServices(*s->game_, *s->backend_);
    InstallGame(*s->game_);
    OfferToBackend(*s->backend_, std::move(logo));
    rt.start();
    return s;
}

bool GameSession::step() {
    // With --frames 3 the fourth call stops here; with --frames 0 the first one does, and no frame
    // is run. Once stopped_ is set, further calls keep returning false.
    if (stopped_ || rt_->ended() || (options_.frames && frames_ >= *options_.frames)) {
        stopped_ = true;
        return false;
    }
    FrameInput in = backend_->poll(*rt_);
    if (script_) {
        Script::Step step = script_->next(*rt_, *backend_, in);
        // Done and Failed both return before runFrame, so the step on which a script ends is
        // neither run nor counted.
        if (step == Script::Step::Done) {
            stopped_ = true;
            return false;
        }
        if (step == Script::Step::Failed) {
            std::fprintf(stderr, "%s\n", script_->error().c_str());
            exitCode_ = script_->exitCode();
            stopped_ = true;
            return false;
        }
    }
    rt_->runFrame(in);
    backend_->present(*rt_);
    ++frames_;
    return true;
}

void GameSession::waitForNextFrame() {
    backend_->waitForNextFrame();
}

int GameSession::finish() {
    // A failed script keeps its own exit code and saves no screenshot.
    if (exitCode_ == 0 && !options_.screenshot.empty()) {
        std::string why;
        if (!backend_->saveScreenshot(*rt_, options_.screenshot, &why)) {
            std::fprintf(stderr, "--screenshot %s: %s\n", options_.screenshot.c_str(), why.c_str());
            return 2;
        }
    }
    return exitCode_;
}

}  // namespace tessera
