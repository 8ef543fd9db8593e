// The input script: any text parses or is refused with the line it fails on, and a script that
// parses drives the whole game headless (over the shipped content) without a fault, for a
// bounded number of frames. Files that the script names are written in the scratch folder.

#include <algorithm>
#include <sstream>

#include "fuzz/FuzzSupport.hpp"
#include "runtime/Script.hpp"
#include "startup/Install.hpp"

namespace tessera::fuzz {
namespace {

constexpr int kFrameLimit = 900;

// The same script with the files that "shot" and "state" write moved into `folder`.
std::string WriteInto(const std::string& text, const std::string& folder) {
    std::istringstream in(text);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command;
        std::string file;
        std::string more;
        words >> command >> file;
        if ((command == "shot" || command == "state") && !file.empty() && !(words >> more)) {
            line = command + " " + folder + "/" + file;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

void FuzzOneInput(const std::string& input) {
    const Scratch& scratch = Scratch::Get();
    std::string text = input;
    // Files that the script writes stay inside the working folder.
    std::replace(text.begin(), text.end(), '/', '_');
    text = WriteInto(text, scratch.work().string());
    std::string error;
    std::optional<Script> script = Script::Parse("fuzz", text, &error);
    if (!script) {
        if (error.rfind("script fuzz:", 0) != 0) {
            Fail("a refused script does not name its line: " + error);
        }
        return;
    }
    FuzzGame f(SystemInfo{}, TESSERA_FUZZ_DATA_DIR);
    InstallGame(f.game);
    f.t.rt.start();
    for (int frame = 0; frame < kFrameLimit && !f.t.rt.ended(); ++frame) {
        FrameInput in;
        if (script->next(f.t.rt, f.t.backend, in) != Script::Step::Frame) {
            break;
        }
        f.t.rt.runFrame(in);
        f.t.backend.present(f.t.rt);
    }
}

}  // namespace tessera::fuzz
