#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Input.hpp"

namespace tessera {

class Backend;
class Runtime;

// One line of an input script.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Drag,
        Back,
        Pause,
        Key,
        Shot,
        State,
        ExpectScreen,
        Live
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<double> numbers;
    std::string text;
};

// Drives the game frame by frame from a script file:
//   wait N | down X Y | move X Y | up | drag X1 Y1 X2 Y2 N | back | pause N | key LETTER
//   shot FILE.png | state FILE.json | expect-screen NAME | live N
// Input commands take one frame each (drag takes N + 2, back 2, pause N, key 1); shot, state and
// expect-screen act between frames; live N runs N frames on the window's own input.
class Script {
  public:
    // Parses a script; on an error, `error` names the file and the line.
    static std::optional<Script> Load(const std::string& path, std::string* error);
    static std::optional<Script> Parse(const std::string& name, const std::string& text,
                                       std::string* error);

    enum class Step { Frame, Done, Failed };
    // Runs the commands that act between frames, then fills `in` for the next frame.
    Step next(Runtime& rt, Backend& backend, FrameInput& in);
    // Where the pointer is, so that one script can carry on where another ended.
    struct Pointer {
        bool down = false;
        double x = 0;
        double y = 0;
    };
    Pointer pointer() const { return Pointer{pointerDown_, px_, py_}; }
    void setPointer(const Pointer& p) {
        pointerDown_ = p.down;
        px_ = p.x;
        py_ = p.y;
    }

    // The exit code after a failure: 1 for a failed expectation, 2 for any other error.
    int exitCode() const { return exitCode_; }
    const std::string& error() const { return error_; }

  private:
    bool runImmediate(const ScriptCommand& c, Runtime& rt, Backend& backend);
    // Where the pointer is in the current frame of an input command that takes `frames`.
    void movePointer(const ScriptCommand& c, int frames);
    void fail(const ScriptCommand& c, const std::string& message, int code);
    std::string where(const ScriptCommand& c) const;

    std::string name_;
    std::vector<ScriptCommand> commands_;
    std::size_t pc_ = 0;
    int sub_ = 0;  // frames already spent on the current command
    bool pointerDown_ = false;
    double px_ = 0;
    double py_ = 0;
    std::string error_;
    int exitCode_ = 0;
};

}  // namespace tessera
