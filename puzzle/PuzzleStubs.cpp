// Stand-in for the game screen until it is built.
#include "startup/Install.hpp"

namespace tessera {

void CreateLevelController(Game&) {}
void RegisterPuzzleTypes(Game&) {}

}  // namespace tessera
