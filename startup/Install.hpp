#pragma once

#include "core/Screens.hpp"
#include "menus/MenuTypes.hpp"
#include "monetisation/RegisterMonetisationTypes.hpp"
#include "puzzle/PuzzleTypes.hpp"
#include "save/RegisterSaveTypes.hpp"

namespace tessera {

class Game;

// Every screen is this many view pixels wide.
inline constexpr int kScreenDesignWidth = 480;

// Registers the game's screens and every subsystem's entity types with the runtime.
void InstallGame(Game& game);

// Registers the loading screen's entity types (number, name, sprite).
void RegisterStartupTypes(Game& game);

}  // namespace tessera
