/*
 * Passes button clicks on to the hint and reset functions and centres one button in each side
 * margin of the board.
 */
#include "puzzle/GameButtons.hpp"

#include "core/Game.hpp"
#include "puzzle/Hint.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

void GameRoom_HintButton::onClick() {
    GiveHint(game());
}

void GameRoom_ResetButton::onClick() {
    ResetBlocks(game());
}

void PlaceGameButtons(Game& game) {
    const Globals& g = game.g;
    double viewWidth = game.rt.view(0).width();
    const SpriteInfo* sprite = game.rt.assets().sprite(game.art.gameHintButton);
    // Both buttons share the height taken from the hint sprite; without that sprite, half a tile
    // is used.
    double half = sprite != nullptr ? sprite->height / 2.0 : g.TileHeight / 2;
    double y = g.BoardBottomDownCorner_Y - half;
    game.rt.create<GameRoom_ResetButton>(g.BoardTopLeftCorner_X / 2, y);
    game.rt.create<GameRoom_HintButton>((g.BoardBottomDownCorner_X + viewWidth) / 2, y);
}

}  // namespace tessera
