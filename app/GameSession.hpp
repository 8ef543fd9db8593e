#pragma once

#include <memory>
#include <optional>

#include "app/Options.hpp"
#include "runtime/Journal.hpp"
#include "runtime/Script.hpp"

namespace tessera {

class Backend;
class Game;
class Runtime;

// A started game: its backend, runtime, game and input script, run one frame at a time by the
// program's frame runner (a loop on the desktop, the page's animation frames in a browser).
class GameSession {
  public:
    // Null when the game cannot start; `exitCode` then says how the program ends.
    static std::unique_ptr<GameSession> Start(const Options& options, const char* argv0,
                                              int* exitCode);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame: input from the window or the script, the frame, what it drew shown. False once
    // the game has ended, the script is done or failed, or the frames asked for have run.
    bool step();
    // Waits for the next frame's deadline.
    void waitForNextFrame();
    // After the last frame: saves the screenshot asked for; the program's exit code.
    int finish();

    Runtime& runtime() { return *rt_; }

  private:
    explicit GameSession(const Options& options);

    Options options_;
    Journal bootJournal_;
    Log bootLog_{bootJournal_};
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<Game> game_;
    std::optional<Script> script_;
    long long frames_ = 0;
    bool stopped_ = false;
    int exitCode_ = 0;
};

}  // namespace tessera
