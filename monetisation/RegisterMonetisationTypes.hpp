#pragma once

namespace tessera {

class Game;

// Registers the ads', the rate-app panel's and analytics' entity types (number, name, sprite).
void RegisterMonetisationTypes(Game& game);

}  // namespace tessera
