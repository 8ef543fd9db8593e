#pragma once

#include <string>
#include <vector>

#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Stripe.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera::testing {

// The game opened straight on a level of the puzzle fixtures, with input already open.
struct PuzzleGame {
    explicit PuzzleGame(int world, int level, SystemInfo system = SystemInfo{})
        : t(system, TESSERA_TEST_FIXTURES_DIR "/puzzle", std::make_pair(world, level)) {
        t.start();
        t.runUntilScreen("game");
        t.frames(31);  // input opens half a second after the level is built
    }

    Globals& g() { return t.g(); }
    Runtime& rt() { return t.rt(); }
    Block& block(std::size_t index) { return *rt().get<Block>(g().blocksOnBoard.at(index)); }
    BlocksAreaStripe& stripe() { return *rt().first<BlocksAreaStripe>(); }
    BlocksAreaStripePart& part(std::size_t index) {
        return *rt().get<BlocksAreaStripePart>(stripe().stripeParts.at(index));
    }
    double cellX(int column) { return TileCentreX(g(), column); }
    double cellY(int row) { return TileCentreY(g(), row); }

    // A script line that drags block `index` by its origin square so that its origin lands
    // on board cell (column, row), allowing for the lift above the finger.
    std::string dragTo(std::size_t index, int column, int row, int frames = 10) {
        Block& b = block(index);
        double toX = cellX(column);
        double toY = cellY(row) - g().SelectedBlock_yTranslation;
        return "drag " + std::to_string(b.x) + " " + std::to_string(b.y) + " " +
               std::to_string(toX) + " " + std::to_string(toY) + " " + std::to_string(frames) +
               "\n";
    }
    std::string script(const std::string& text) { return t.script(text); }
    int count(const std::vector<std::string>& v, const std::string& what) {
        return static_cast<int>(std::count(v.begin(), v.end(), what));
    }
    const std::vector<std::string>& sounds() { return t.journal().history(Journal::kSounds); }
    const std::vector<std::string>& log() { return t.journal().history(Journal::kLog); }

    TestGame t;
};

}  // namespace tessera::testing
