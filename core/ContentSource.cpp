/*
 * Gathers what the content readers need, either from the game or from parts passed in one by one;
 * the first constructor delegates to the second.
 */
#include "core/ContentSource.hpp"

#include "core/Game.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

// The lambda holds a reference to the runtime, so the game must outlive this handle.
ContentSource::ContentSource(Game& game)
    : ContentSource(game.content(), game.runLog, game.g.blockShapes,
                    [&rt = game.rt](const std::string& text) { rt.messageBox(text); }) {}

ContentSource::ContentSource(ContentFiles& files, RunLog& log,
                             const std::vector<ShapeRef>& blockShapes,
                             std::function<void(const std::string&)> messageBox)
    : files(files), log(log), blockShapes(blockShapes), messageBox(std::move(messageBox)) {}

}  // namespace tessera
