#pragma once

namespace tessera {

class Game;

// Removes from the save folder the temporary files that saves of this game leave behind when
// they are killed part way (only those: by the names of the game's own saved files), and logs
// what it removed.
void RemoveLeftoverTemporaryFiles(Game& game);

}  // namespace tessera
