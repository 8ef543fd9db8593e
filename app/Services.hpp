#pragma once

namespace tessera {

class Backend;
class Game;

// Starts the platform's ad and analytics services where the platform kind has them.
void InstallServices(Game& game, Backend& backend);

}  // namespace tessera
