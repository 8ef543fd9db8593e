#include "save/RegisterSaveTypes.hpp"
#include "runtime/Runtime.hpp"
#include "save/ClearDataButton.hpp"

namespace tessera {

void RegisterSaveTypes(Game& game) {
    game.rt.registerType<ClearDataButton>(game.art.clearDataButton);
}

}  // namespace tessera
