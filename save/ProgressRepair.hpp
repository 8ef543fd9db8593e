#pragma once

namespace tessera {

class Game;
class SaveFileNotes;

// Makes a tree read from a damaged file keep the rules the game relies on, only ever raising a
// state to what play would have given it: the first levels of a world and the level after a
// solved level are open; a world whose levels are all solved is solved; the first world, a
// world with a solved level, and a world after one with solved levels and few enough unsolved
// ones are open. Each repair is noted.
void RepairProgress(Game& game, SaveFileNotes& notes);

}  // namespace tessera
