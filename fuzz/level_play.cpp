// A level played headless: content from the input opens on the game screen (or is refused, and
// the game goes back to the level selection by itself), and a few seconds of pointer input, back
// key and pauses play it on one of several displays, without a fault.
//
// Input: levels.ini, then block_shapes.ini, then the play: one byte that picks the display,
// then three bytes a frame (flags: 1 pointer down, 2 back key, 4 paused; x; y, each scaled
// over the view).

#include <string_view>

#include "content/Content.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "runtime/Journal.hpp"
#include "startup/Install.hpp"

namespace tessera::fuzz {
namespace {

constexpr int kMaxPlayFrames = 240;
// Frames after the played ones, so that what the play started (a completion, a fade) runs on.
constexpr int kSettleFrames = 150;

SystemInfo PickDisplay(unsigned char byte) {
    const SystemInfo displays[] = {
        {OsKind::Desktop, Size{480, 854}},   {OsKind::Android, Size{720, 1280}},
        {OsKind::Android, Size{1536, 2048}}, {OsKind::Ios, Size{1080, 2520}},
        {OsKind::Tizen, Size{720, 1280}},    {OsKind::WinPhone, Size{480, 800}},
    };
    return displays[byte % std::size(displays)];
}

FrameInput PlayFrame(const Runtime& rt, const unsigned char* bytes) {
    const View& view = rt.view(0);
    FrameInput in;
    in.pointerDown = (bytes[0] & 1) != 0;
    in.backDown = (bytes[0] & 2) != 0;
    in.paused = (bytes[0] & 4) != 0;
    in.pointerX = view.area.left + view.width() * bytes[1] / 255.0;
    in.pointerY = view.area.top + view.height() * bytes[2] / 255.0;
    return in;
}

// Whether the game refused the level it was to open (it cannot be read, or cannot fit): the
// game screen's own line, which begins and ends as below. (Other lines may quote the content,
// which can hold any words.)
bool LevelRefused(Runtime& rt) {
    constexpr std::string_view kStart = "CreateLevel: level ";
    constexpr std::string_view kEnd = "; back to the level selection";
    for (const std::string& line : rt.journal().history(Journal::kLog)) {
        if (line.starts_with(kStart) && line.ends_with(kEnd)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FuzzOneInput(const std::string& input) {
    const Scratch& scratch = Scratch::Get();
    std::vector<std::string> parts =
        PutParts(input, {scratch.data() / kLevelsFile, scratch.data() / kBlockShapesFile, ""});
    const std::string& play = parts[2];
    auto* bytes = reinterpret_cast<const unsigned char*>(play.data());

    FuzzGame f(PickDisplay(play.empty() ? 0 : bytes[0]));
    f.game.config.startLevel = std::make_pair(0, 0);
    InstallGame(f.game);
    f.t.rt.start();
    RunUntilScreen(f, kGameScreen, 200);
    if (LevelRefused(f.t.rt) && !RunUntilScreen(f, kLevelSelectionScreen, kSettleFrames)) {
        Fail("a refused level stays on the " + f.t.rt.screenName() + " screen");
    }
    int frames = 0;
    for (std::size_t at = 1; at + 3 <= play.size() && frames < kMaxPlayFrames; at += 3, ++frames) {
        f.t.rt.runFrame(PlayFrame(f.t.rt, bytes + at));
        f.t.backend.present(f.t.rt);
        if (f.t.rt.ended()) {
            return;
        }
    }
    f.t.frames(kSettleFrames);
}

}  // namespace tessera::fuzz
