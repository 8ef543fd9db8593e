// The frame runner of the web build: the browser's animation frames run the game, one frame
// each, and the page hears of the first frame and of the game's end.
#include "app/FrameRunner.hpp"

#include <emscripten.h>

#include <string>

#include "runtime/Runtime.hpp"
#include "runtime/StateDump.hpp"

namespace tessera {

namespace {

// The running game, handed over by the main function, which returns before the first frame.
// It is kept after the game has ended: saves made in its last frames still hear from the
// browser's storage, and log to it, after that.
std::unique_ptr<GameSession> running;
bool ended = false;
bool firstFrameShown = false;

void Frame(void*) {
    if (running == nullptr || ended) {
        return;
    }
    double start = emscripten_get_now();
    bool going = running->step();
    EM_ASM({ Module.tesseraFrameDone($0); }, emscripten_get_now() - start);
    if (!going) {
        emscripten_cancel_main_loop();
        running->finish();
        ended = true;
        EM_ASM({ Module.tesseraEnd(); });
        return;
    }
    if (!firstFrameShown) {
        firstFrameShown = true;
        EM_ASM({ Module.tesseraFirstFrame(); });
    }
}

}  // namespace

int RunFrames(std::unique_ptr<GameSession> session) {
    running = std::move(session);
    // 0: at the browser's own frame rate; true: main returns no further than this.
    emscripten_set_main_loop_arg(&Frame, nullptr, 0, true);
    return 0;
}

}  // namespace tessera

// A frame now, from inside the event of a tap's release, so that what the release does (opening
// the store link) happens within the tap's own event, where pop-up blockers allow it.
extern "C" EMSCRIPTEN_KEEPALIVE void tessera_web_frame_now() {
    tessera::Frame(nullptr);
}

// The running game's state line, as an input script's `state` command writes it, with the size
// of the port space the views are fitted into: what the page's tests see of the game. Empty
// once the game has ended.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tessera_web_state() {
    static std::string line;
    line.clear();
    if (tessera::running != nullptr && !tessera::ended) {
        tessera::Runtime& rt = tessera::running->runtime();
        tessera::Size space = rt.portSpaceSize();
        line = "{\"portSpace\":{\"width\":" + std::to_string(space.width) +
               ",\"height\":" + std::to_string(space.height) +
               "},\"state\":" + tessera::StateLine(rt) + "}";
    }
    return line.c_str();
}
