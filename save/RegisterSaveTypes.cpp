/*
 * Registers the data reset button with the runtime under its sprite.
 */
#include "save/RegisterSaveTypes.hpp"
#include "runtime/Runtime.hpp"
#include "save/Reset.hpp"

namespace tessera {

void RegisterSaveTypes(Game& game) {
    game.rt.registerType<ClearDataButton>(game.art.clearDataButton);
}

}  // namespace tessera
