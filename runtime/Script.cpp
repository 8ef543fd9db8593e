/*
 * Reads a script of input commands, one to a line, and plays it back frame by frame. Parse checks
 * the whole text before anything runs, so that next can index a command's numbers and text
 * directly. Each call to next fills one FrameInput, with pc_ as the current command and sub_ as
 * the frames it has already given out. Screenshots, state lines and screen checks take no frame
 * and run between two. The pointer's place and state carry over from one command to the next.
 */
#include "runtime/Script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/AtomicFile.hpp"
#include "runtime/Backend.hpp"
#include "runtime/CharConv.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/StateDump.hpp"

namespace tessera {

namespace {

using Kind = ScriptCommand::Kind;

struct Syntax {
    Kind kind;
    int numbers;     // how many numeric arguments
    bool takesText;  // one text argument
};

// A new command needs a row here, a case in FramesOf if it takes other than one frame, and a place
// in countsFrames if its last number is a length.
const std::map<std::string, Syntax>& Commands() {
    static const std::map<std::string, Syntax> table{
        {"wait", {Kind::Wait, 1, false}},   {"down", {Kind::Down, 2, false}},
        {"move", {Kind::Move, 2, false}},   {"up", {Kind::Up, 0, false}},
        {"drag", {Kind::Drag, 5, false}},   {"back", {Kind::Back, 0, false}},
        {"pause", {Kind::Pause, 1, false}}, {"shot", {Kind::Shot, 0, true}},
        {"state", {Kind::State, 0, true}},  {"expect-screen", {Kind::ExpectScreen, 0, true}},
        {"live", {Kind::Live, 1, false}},   {"key", {Kind::Key, 0, true}},
    };
    return table;
}

bool ParseDouble(const std::string& s, double* out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = FromChars(b, e, *out);
    // The whole word has to be used up: 12 passes, while 12x stops at the x and fails.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(*out);
}

std::vector<std::string> Words(const std::string& line) {
    // Without a # find gives npos, and substr then takes the whole line. Words split at white
    // space, so a text argument such as a path cannot contain a space or a #.
    std::string body = line.substr(0, line.find('#'));
    std::istringstream in(body);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// Frame counts must be whole and not negative.
bool IsCount(double v) {
    // The upper limit keeps the later cast to int in range, with room for the 2 frames added to a
    // drag.
    return v >= 0 && v == std::floor(v) && v < 1e9;
}

}  // namespace

std::optional<Script> Script::Load(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, &text)) {
        *error = "script " + path + ": cannot be read";
        return std::nullopt;
    }
    return Parse(path, text, error);
}

std::optional<Script> Script::Parse(const std::string& name, const std::string& text,
                                    std::string* error) {
    Script script;
    script.name_ = name;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that messages give the line's real place in the
        // text.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        std::string prefix = "script " + name + ":" + std::to_string(number) + ": ";
        auto it = Commands().find(words[0]);
        if (it == Commands().end()) {
            *error = prefix + "unknown command '" + words[0] + "'";
            return std::nullopt;
        }
        const Syntax& syntax = it->second;
        std::size_t wanted = static_cast<std::size_t>(syntax.numbers) + (syntax.takesText ? 1 : 0);
        if (words.size() - 1 != wanted) {
            *error = prefix + "'" + words[0] + "' takes " + std::to_string(wanted) +
                     " argument(s), got " + std::to_string(words.size() - 1);
            return std::nullopt;
        }
        ScriptCommand c;
        c.kind = syntax.kind;
        c.line = number;
        for (int i = 0; i < syntax.numbers; ++i) {
            double v = 0;
            if (!ParseDouble(words[static_cast<std::size_t>(i) + 1], &v)) {
                *error =
                    prefix + "'" + words[static_cast<std::size_t>(i) + 1] + "' is not a number";
                return std::nullopt;
            }
            c.numbers.push_back(v);
        }
        bool countsFrames = c.kind == Kind::Wait || c.kind == Kind::Pause || c.kind == Kind::Drag ||
                            c.kind == Kind::Live;
        // The count is the last number of each of these: the only one of wait, pause and live, the
        // fifth of drag.
        if (countsFrames && !IsCount(c.numbers.back())) {
            *error = prefix + "the frame count must be a whole number of 0 or more";
            return std::nullopt;
        }
        if (syntax.takesText) {
            c.text = words.back();
        }
        if (c.kind == Kind::Key) {
            // The cast matters because isalpha and toupper are undefined for a negative char.
            if (c.text.size() != 1 || !std::isalpha(static_cast<unsigned char>(c.text[0]))) {
                *error = prefix + "'key' takes one letter, got '" + c.text + "'";
                return std::nullopt;
            }
            c.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c.text[0])));
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

std::string Script::where(const ScriptCommand& c) const {
    return "script " + name_ + ":" + std::to_string(c.line) + ": ";
}

void Script::fail(const ScriptCommand& c, const std::string& message, int code) {
    // Code 1 is passed for an expectation that was not met, 2 for output that could not be
    // written.
    error_ = where(c) + message;
    exitCode_ = code;
}

bool Script::runImmediate(const ScriptCommand& c, Runtime& rt, Backend& backend) {
    switch (c.kind) {
        case Kind::Shot: {
            std::string why;
            if (!backend.saveScreenshot(rt, c.text, &why)) {
                fail(c, "cannot save " + c.text + ": " + why, 2);
                return false;
            }
            return true;
        }
        case Kind::State: {
            // Appending lets several state commands with the same path collect their lines in one
            // file.
            std::ofstream out(c.text, std::ios::app);
            out << StateLine(rt) << '\n';
            // One test covers a failed open as well, since writing to such a stream does nothing.
            if (!out) {
                fail(c, "cannot write " + c.text, 2);
                return false;
            }
            return true;
        }
        case Kind::ExpectScreen:
            if (rt.screenName() != c.text) {
                fail(c, "expected the screen " + c.text + ", but the screen is " + rt.screenName(),
                     1);
                return false;
            }
            return true;
        default:
            return true;
    }
}

namespace {

bool ActsBetweenFrames(Kind kind) {
    return kind == Kind::Shot || kind == Kind::State || kind == Kind::ExpectScreen;
}

// How many frames an input command takes.
int FramesOf(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Pause:
        case Kind::Live:
            return static_cast<int>(c.numbers[0]);
        case Kind::Drag:
            return static_cast<int>(c.numbers[4]) + 2;
        case Kind::Back:
            // One frame with the key down and one with it up, so that the runtime sees both edges.
            return 2;
        default:
            return 1;
    }
}

}  // namespace

void Script::movePointer(const ScriptCommand& c, int frames) {
    switch (c.kind) {
        case Kind::Down:
            pointerDown_ = true;
            px_ = c.numbers[0];
            py_ = c.numbers[1];
            break;
        case Kind::Move:
            px_ = c.numbers[0];
            py_ = c.numbers[1];
            break;
        case Kind::Up:
            pointerDown_ = false;
            break;
        case Kind::Drag: {
            // Pressed at the start, moved in even steps, released at the end.
            int steps = frames - 2;
            if (sub_ == 0) {
                pointerDown_ = true;
                px_ = c.numbers[0];
                py_ = c.numbers[1];
            } else if (sub_ <= steps) {
                // A drag from x 0 to 100 in 4 steps takes 6 frames: pressed at 0, then 25, 50, 75
                // and 100, then released at 100. With 0 steps this branch is not reached, so
                // nothing is divided by 0.
                double t = static_cast<double>(sub_) / steps;
                px_ = c.numbers[0] + (c.numbers[2] - c.numbers[0]) * t;
                py_ = c.numbers[1] + (c.numbers[3] - c.numbers[1]) * t;
            } else {
                px_ = c.numbers[2];
                py_ = c.numbers[3];
                pointerDown_ = false;
            }
            break;
        }
        default:
            break;
    }
}

Script::Step Script::next(Runtime& rt, Backend& backend, FrameInput& in) {
    while (pc_ < commands_.size()) {
        const ScriptCommand& c = commands_[pc_];
        if (ActsBetweenFrames(c.kind)) {
            if (!runImmediate(c, rt, backend)) {
                return Step::Failed;
            }
            ++pc_;
            continue;
        }
        int frames = FramesOf(c);
        // A finished command is left only on the call after its last frame, so a check or
        // screenshot that follows sees that frame's result. A wait of 0 passes through here at
        // once.
        if (sub_ >= frames) {
            ++pc_;
            sub_ = 0;
            continue;
        }
        movePointer(c, frames);
        if (c.kind == Kind::Live) {
            // The backend's own input (the window's pointer and keys) drives these frames.
            in.frameTime = 1.0 / 60.0;
            ++sub_;
            return Step::Frame;
        }
        // Written on every scripted frame, so a pointer put down stays down through waits and key
        // presses until an up or the end of a drag.
        in.pointerDown = pointerDown_;
        in.pointerX = px_;
        in.pointerY = py_;
        in.backDown = c.kind == Kind::Back && sub_ == 0;
        in.paused = c.kind == Kind::Pause;
        in.keys = c.kind == Kind::Key ? c.text : std::string();
        in.frameTime = 1.0 / 60.0;
        ++sub_;
        return Step::Frame;
    }
    return Step::Done;
}

}  // namespace tessera
