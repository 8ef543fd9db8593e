#pragma once

#include "puzzle/HintSolver.hpp"
#include "runtime/Types.hpp"

namespace tessera {

class Block;
class Game;

// What a hint does: nothing, fly a block to its place in a solution, or fly home a block on
// the silhouette that keeps the picture from being finished.
struct HintMove {
    enum class Kind { None, Place, SendHome };
    Kind kind = Kind::None;
    EntityId block = kNoEntity;
    BoardCell origin;  // the board tile of the block's origin, for Place
};

// Works out the next hint from the blocks' logical positions: the blocks lying on the
// silhouette stay where they are when the picture can still be finished around them.
HintMove PlanHint(Game& game);

// The hint button and the H key: one block flies to its place, or first home if it is in the
// way. Nothing happens while input is closed, a block is held or a hint's block still flies.
void GiveHint(Game& game);

// The reset button and the R key: every block flies home.
void ResetBlocks(Game& game);

// A block's hint flight has ended: it is placed as if it had been dropped there.
void OnHintBlockArrived(Game& game, Block& block);

// A block off the silhouette, or not held, goes home: logically at once, in pixels by flying.
void SendBlockHome(Game& game, Block& block);

}  // namespace tessera
