#pragma once

#include "core/Game.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

// The base of the game's entity types: the runtime's entity with the game at hand. The game is
// the only host of a runtime that runs game entities.
class GameEntity : public Entity {
  public:
    Game& game() const { return static_cast<Game&>(*rt().host()); }
    Globals& g() const { return game().g; }
    const GameArt& art() const { return game().art; }
};

}  // namespace tessera
