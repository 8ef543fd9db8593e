/*
 * Plans and carries out hints, and sends blocks home on a reset. PlanHint takes a snapshot of the
 * board, asks the solver to finish the picture around the blocks already placed, and picks either
 * a block to place or one to remove. GiveHint starts that move, and OnHintBlockArrived settles a
 * placed block when its flight ends. A block flying to a hint keeps its old logical tile until
 * then, so the target is checked again on arrival. Code that moves a block logically must clear
 * its board cells first.
 */
#include "puzzle/Hint.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/PlaySound.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/Dragging.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/Stripe.hpp"

namespace tessera {

namespace {

// Subsets of the placed blocks tried when looking for the ones in the way.
constexpr int kMaxBreakerTries = 512;

std::vector<Block*> Blocks(Game& game) {
    std::vector<Block*> blocks;
    for (EntityId id : game.g.blocksOnBoard) {
        if (Block* b = game.rt.get<Block>(id)) {
            blocks.push_back(b);
        }
    }
    return blocks;
}

// Offsets from the block's origin, not board tiles, so the result is the same wherever the block
// lies.
std::vector<BoardCell> ShapeCells(Game& game, const Block& block) {
    std::vector<BoardCell> cells;
    for (EntityId id : block.squares) {
        if (const BlockSquare* s = game.rt.get<BlockSquare>(id)) {
            cells.push_back(BoardCell{s->tileTranslationX, s->tileTranslationY});
        }
    }
    return cells;
}

bool InFlight(const Block& b) {
    return b.isMovingToStartPos == 1 || b.isMovingToHintPos == 1;
}

// Lies at rest on silhouette tiles.
bool IsPlaced(Game& game, const Block& b) {
    // Flying blocks are excluded because their logical tile is not where they are drawn. The test
    // for squares is needed because BlockFitsInSolutionArea gives 1 for a block that has none.
    return !InFlight(b) && b.isSelected == 0 && !b.squares.empty() &&
           BlockFitsInSolutionArea(game, b) == 1;
}

// Must round exactly as PutBlockLogicBackOnStartPos does, since ResetBlocks compares the two to
// tell whether a block is already home.
BoardCell StartCell(const Globals& g, const Block& b) {
    return BoardCell{
        static_cast<int>(std::floor((b.startPosX - g.BoardTopLeftCorner_X) / g.TileWidth)),
        static_cast<int>(std::floor((b.startPosY - g.BoardTopLeftCorner_Y) / g.TileHeight))};
}

// The stripe's events find their block through selectedBlock; a block moved by a hint or a
// reset is not held, so it stands in for the held one (if any) meanwhile.
void InvokeStripeFor(Game& game, const Block& block, int event) {
    BlocksAreaStripe* stripe = game.rt.first<BlocksAreaStripe>();
    if (stripe == nullptr) {
        return;
    }
    EntityId held = game.g.selectedBlock;
    game.g.selectedBlock = block.id();
    stripe->userEvent(event);
    game.g.selectedBlock = held;
}

// A block that moves without being picked up frees the cells it covered, so that no drag is
// stopped by a block that is no longer there.
void ClearBoardCells(Game& game, const Block& block) {
    Globals& g = game.g;
    if (!g.boardInfo) {
        return;
    }
    // Reads the squares' current logical tiles, so it has to run before they are changed.
    for (EntityId id : block.squares) {
        if (const BlockSquare* s = game.rt.get<BlockSquare>(id)) {
            if (s->tilePosX >= 0 && s->tilePosX < g.Board_WidthInTiles && s->tilePosY >= 0 &&
                s->tilePosY < g.Board_HeightInTiles) {
                g.boardInfo->set(s->tilePosX, s->tilePosY, 0);
            }
        }
    }
}

void SetLogicalPosition(Game& game, Block& block, BoardCell origin) {
    for (EntityId id : block.squares) {
        if (BlockSquare* s = game.rt.get<BlockSquare>(id)) {
            s->tilePosX = origin.x + s->tileTranslationX;
            s->tilePosY = origin.y + s->tileTranslationY;
        }
    }
    block.tilePosX = origin.x;
    block.tilePosY = origin.y;
}

// True when a square of another block logically covers one of the cells `block` would take
// with its origin at `origin`.
bool CellsTaken(Game& game, const Block& block, BoardCell origin) {
    std::vector<BoardCell> wanted;
    for (const BoardCell& c : ShapeCells(game, block)) {
        wanted.push_back(BoardCell{origin.x + c.x, origin.y + c.y});
    }
    // Compares logical tiles instead of reading boardInfo, because boardInfo holds 0 for a held
    // block's cells and would miss it.
    for (const BlockSquare* s : game.rt.all<BlockSquare>()) {
        if (s->containingBlockId != block.id() &&
            std::find(wanted.begin(), wanted.end(), BoardCell{s->tilePosX, s->tilePosY}) !=
                wanted.end()) {
            return true;
        }
    }
    return false;
}

// One index serves blocks, puzzle.pieces, puzzle.fixed and the solver's solution, so these lists
// must be filled in the same order.
struct Situation {
    SolverPuzzle puzzle;
    std::vector<Block*> blocks;
    std::vector<std::size_t> placed;  // indexes into blocks
};

Situation Look(Game& game) {
    Situation s;
    for (EntityId id : game.g.solutionTiles) {
        if (const SolutionTile* t = game.rt.get<SolutionTile>(id)) {
            s.puzzle.silhouette.push_back(BoardCell{t->tilePosX, t->tilePosY});
        }
    }
    s.blocks = Blocks(game);
    for (std::size_t i = 0; i < s.blocks.size(); ++i) {
        const Block& b = *s.blocks[i];
        // Equal keys tell the solver that pieces are interchangeable. A block without shape info
        // gets a key from its index, such as -1002 for index 2, so two such blocks are not taken
        // for the same shape.
        int key = b.blockInfo && b.blockInfo->shapeInfo ? b.blockInfo->shapeInfo->shapeId
                                                        : -1000 - static_cast<int>(i);
        s.puzzle.pieces.push_back(SolverPiece{ShapeCells(game, b), key});
        if (IsPlaced(game, b)) {
            s.placed.push_back(i);
            s.puzzle.fixed.emplace_back(BoardCell{b.tilePosX, b.tilePosY});
        } else {
            s.puzzle.fixed.emplace_back();
        }
    }
    return s;
}

// The block to place next: the first one off the silhouette, one at rest before one flying.
HintMove PlaceNext(const Situation& s, const std::vector<BoardCell>& solution) {
    // The first pass skips blocks that are flying home and the second accepts them. A held block,
    // or one already on a hint flight, is passed over both times.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < s.blocks.size(); ++i) {
            const Block& b = *s.blocks[i];
            bool placed = std::find(s.placed.begin(), s.placed.end(), i) != s.placed.end();
            if (placed || b.isSelected == 1 || b.isMovingToHintPos == 1 ||
                (pass == 0 && b.isMovingToStartPos == 1)) {
                continue;
            }
            return HintMove{HintMove::Kind::Place, b.id(), solution[i]};
        }
    }
    return HintMove{};
}

// Calls `visit` with every subset of `count` items of 0..n-1, in lexicographic order, until it
// returns true or the tries run out.
bool ForEachSubset(std::size_t n, std::size_t count, int* tries,
                   const std::function<bool(const std::vector<std::size_t>&)>& visit) {
    // Needs count <= n, as n - count is unsigned. For n = 4 and count = 2 the order is 01, 02, 03,
    // 12, 13, 23.
    std::vector<std::size_t> pick(count);
    for (std::size_t i = 0; i < count; ++i) {
        pick[i] = i;
    }
    while (*tries > 0) {
        --*tries;
        if (visit(pick)) {
            return true;
        }
        std::size_t k = count;
        // Finds the last position that can still grow. With n = 4 and pick {0, 3}, the 3 is at its
        // maximum, so k drops to 1; pick[0] becomes 1 and the rest restarts right after it, giving
        // {1, 2}.
        while (k > 0 && pick[k - 1] == n - count + (k - 1)) {
            --k;
        }
        if (k == 0) {
            return false;
        }
        ++pick[k - 1];
        for (std::size_t j = k; j < count; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
    return false;
}

// The fewest placed blocks whose going home lets the picture be finished; the hint sends the
// first of them home.
HintMove FindBlockInTheWay(const Situation& s) {
    // The tries are shared by all subset sizes, and small sizes go first so that the first hit is
    // a smallest one. With 10 placed blocks, sizes 1 to 4 use 10 + 45 + 120 + 210 = 385 tries,
    // which leaves 127 for size 5.
    int tries = kMaxBreakerTries;
    std::optional<std::size_t> found;
    for (std::size_t count = 1; count <= s.placed.size() && !found && tries > 0; ++count) {
        ForEachSubset(s.placed.size(), count, &tries, [&](const std::vector<std::size_t>& pick) {
            // A fresh copy for each subset, so blocks loosened in an earlier try are fixed again.
            SolverPuzzle p = s.puzzle;
            for (std::size_t k : pick) {
                p.fixed[s.placed[k]].reset();
            }
            if (SolveSilhouette(p)) {
                // pick holds indexes into placed, and placed holds indexes into blocks, hence the
                // double lookup.
                found = s.placed[pick.front()];
                return true;
            }
            return false;
        });
    }
    if (!found) {
        return HintMove{};
    }
    return HintMove{HintMove::Kind::SendHome, s.blocks[*found]->id(), BoardCell{}};
}

bool CanMoveBlocks(Game& game) {
    const Globals& g = game.g;
    const LevelController* controller = game.rt.first<LevelController>();
    return g.steeringEnabled == 1 && g.selectedBlock == kNoEntity && controller != nullptr &&
           controller->levelCompleted == 0;
}

}  // namespace

HintMove PlanHint(Game& game) {
    Situation s = Look(game);
    if (s.placed.size() == s.blocks.size()) {
        return HintMove{};
    }
    if (std::optional<std::vector<BoardCell>> solution = SolveSilhouette(s.puzzle)) {
        return PlaceNext(s, *solution);
    }
    // With nothing on the silhouette there is no block whose removal could help.
    if (s.placed.empty()) {
        game.logOnce("Hint: level " + std::to_string(game.g.currentWorldId) + ":" +
                     std::to_string(game.g.currentLevelId) + " has no solution");
        return HintMove{};
    }
    return FindBlockInTheWay(s);
}

void SendBlockHome(Game& game, Block& block) {
    // Old cells are cleared before the logical move, because UpdateBoardInfo marks only the new
    // ones and the old would stay occupied.
    ClearBoardCells(game, block);
    PutBlockLogicBackOnStartPos(game, block);
    UpdateBoardInfo(game);
    InvokeStripeFor(game, block, BlocksAreaStripe::kBlockReturned);
    block.userEvent(Block::kFlyBack);
}

void GiveHint(Game& game) {
    if (!CanMoveBlocks(game)) {
        return;
    }
    for (const Block* b : Blocks(game)) {
        if (b->isMovingToHintPos == 1) {
            return;  // one hint at a time
        }
    }
    HintMove move = PlanHint(game);
    Block* block = game.rt.get<Block>(move.block);
    if (block == nullptr) {
        return;
    }
    game.rt.log().write(
        "Hint: block " + std::to_string(block->id()) +
        (move.kind == HintMove::Kind::Place
             ? " goes to " + std::to_string(move.origin.x) + ", " + std::to_string(move.origin.y)
             : " is in the way and goes home"));
    if (move.kind == HintMove::Kind::SendHome) {
        // The sound is played here and not in SendBlockHome, so that a reset moving many blocks
        // plays it once.
        PlaySound(game, Sound::BlockFliesHome);
        SendBlockHome(game, *block);
        return;
    }
    // The target has to be set before the event starts the flight. The logical tile is left alone,
    // so another block can still be dropped on the target meanwhile.
    block->hintTargetTilePosX = move.origin.x;
    block->hintTargetTilePosY = move.origin.y;
    block->userEvent(Block::kFlyToHint);
}

void ResetBlocks(Game& game) {
    if (!CanMoveBlocks(game)) {
        return;
    }
    const Globals& g = game.g;
    bool moved = false;
    for (Block* b : Blocks(game)) {
        if (b->isMovingToHintPos == 1) {
            // Still logically at home: it only turns round.
            b->isMovingToHintPos = 0;
            b->hintTargetTilePosX = b->hintTargetTilePosY = -1;
            b->userEvent(Block::kFlyBack);
            moved = true;
        } else if (b->isMovingToStartPos == 0 &&
                   BoardCell{b->tilePosX, b->tilePosY} != StartCell(g, *b)) {
            SendBlockHome(game, *b);
            moved = true;
        }
    }
    if (moved) {
        game.rt.log().write("Reset: every block goes home");
        PlaySound(game, Sound::BlockFliesHome);
    }
}

void OnHintBlockArrived(Game& game, Block& block) {
    // Copied first, because the fields are reset to -1 on both paths below.
    BoardCell target{block.hintTargetTilePosX, block.hintTargetTilePosY};
    block.hintTargetTilePosX = block.hintTargetTilePosY = -1;
    if (CellsTaken(game, block, target)) {
        // Another block was dropped there meanwhile: this one goes home instead.
        PlaySound(game, Sound::BlockFliesHome);
        block.userEvent(Block::kFlyBack);
        return;
    }
    // The order matters: the old cells are cleared while the squares still name them, and
    // SnapBlockToGrid takes its pixels from the new logical tiles.
    ClearBoardCells(game, block);
    SetLogicalPosition(game, block, target);
    SnapBlockToGrid(game, block);
    block.setDepths(false);
    UpdateBoardInfo(game);
    PlaySound(game, Sound::BlockPlaced);
    InvokeStripeFor(game, block, BlocksAreaStripe::kBlockPlaced);
    if (game.g.OneClickLevelSolve == 1) {
        OnLevelCompleted(game);
    }
}

}  // namespace tessera
