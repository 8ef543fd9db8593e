/*
 * Makes the game screen's entity types known to the runtime and creates the screen's controller,
 * which is itself one of the registered types.
 */
#include "puzzle/PuzzleTypes.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/DragFeedback.hpp"
#include "puzzle/GameButtons.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/Stripe.hpp"
#include "puzzle/WhereAmI.hpp"

namespace tessera {

// Types drawn from a picture are registered with their sprite from the game's art; those
// registered without an argument, such as BlocksAreaStripePart, which fills its own rectangle, get
// none here. A new entity type of this screen needs a line in this list.
void RegisterPuzzleTypes(Game& game) {
    const GameArt& art = game.art;
    game.rt.registerType<LevelController>();
    game.rt.registerType<SolutionTile>(art.solutionTile);
    game.rt.registerType<Block>();
    game.rt.registerType<BlockSquare>(art.blockSquare);
    game.rt.registerType<BlockSquareMask>(art.blockSquareMask);
    game.rt.registerType<BlockBorderElement>(art.blockBorder);
    game.rt.registerType<BlocksAreaStripe>();
    game.rt.registerType<BlocksAreaStripePart>();
    game.rt.registerType<LevelCompletedPanelController>();
    game.rt.registerType<LevelCompletedNumber>();
    game.rt.registerType<LevelCompletedSign>(art.levelCompletedSign);
    game.rt.registerType<GameRoom_BackButton>(art.gameBackButton);
    game.rt.registerType<GameRoom_HintButton>(art.gameHintButton);
    game.rt.registerType<GameRoom_ResetButton>(art.gameResetButton);
    game.rt.registerType<GameRoom_LevelLabel>();
    game.rt.registerType<LevelCompletedName>();
    game.rt.registerType<HeldBlockFeedback>();
}

// The controller builds the level in its own onCreate, so nothing more is started here.
void CreateLevelController(Game& game) {
    game.rt.create<LevelController>(0, 0);
}

}  // namespace tessera
