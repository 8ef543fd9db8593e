#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/Stripe.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

template <class T>
void Register(Game& game, SpriteId sprite = kNoSprite) {
    game.rt.registerType(T::kTypeNumber, T::kTypeName, sprite);
}

}  // namespace

void RegisterPuzzleTypes(Game& game) {
    const GameArt& art = game.art;
    Register<LevelController>(game);
    Register<SolutionTile>(game, art.solutionTile);
    Register<Block>(game);
    Register<BlockSquare>(game, art.blockSquare);
    Register<BlockSquareMask>(game, art.blockSquareMask);
    Register<BlockBorderElement>(game, art.blockBorder);
    Register<BlocksAreaStripe>(game);
    Register<BlocksAreaStripePart>(game);
    Register<LevelCompletedPanelController>(game);
    Register<LevelCompletedNumber>(game);
    Register<LevelCompletedSign>(game, art.levelCompletedSign);
    Register<GameRoom_BackButton>(game, art.gameBackButton);
}

void CreateLevelController(Game& game) {
    game.rt.create<LevelController>(0, 0);
}

}  // namespace tessera
