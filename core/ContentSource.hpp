#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Records.hpp"

namespace tessera {

class ContentFiles;
class Game;
class RunLog;

// What the content readers use: the content files, the log their reports go to, the block shapes
// read at start-up (a block names its shape by id), and the message box that says an id names
// no shape. A handle of references: it is made for a call and holds nothing of its own.
struct ContentSource {
    // The game's own. Not explicit, so that the game's code hands a reader the game itself and
    // this is the one place that picks out what a reader may use.
    ContentSource(Game& game);  // NOLINT(google-explicit-constructor)
    ContentSource(ContentFiles& files, RunLog& log, const std::vector<ShapeRef>& blockShapes,
                  std::function<void(const std::string&)> messageBox);

    ContentFiles& files;
    RunLog& log;
    const std::vector<ShapeRef>& blockShapes;
    std::function<void(const std::string&)> messageBox;
};

}  // namespace tessera
