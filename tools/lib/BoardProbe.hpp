#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Globals.hpp"
#include "tools/lib/CheckedDisplays.hpp"
#include "tools/lib/Polyomino.hpp"

namespace tessera::tools {

// A level as the game screen shows it when it opens, in board tiles and view pixels.
struct LaidOutLevel {
    int boardColumns = 0;
    int boardRows = 0;
    double tileHeight = 0;
    std::vector<Cell> silhouette;           // the solution tiles
    std::vector<std::vector<Cell>> blocks;  // each block's squares, in block id order
    // View y of the silhouette's bottom edge and of the highest block square's top edge.
    double silhouetteBottom = 0;
    double blocksTop = 0;
    // The remaining-blocks stripe's top edge and height, when the screen has one.
    std::optional<double> stripeTop;
    double stripeHeight = 0;
    // How many blocks the layout found no place for with a free tile around it.
    int blocksWithoutRoom = 0;
    // Why the game turned the level away as not fitting the board, before laying anything out
    // ("the silhouette does not fit the 9 x 16 board"); empty when it built the level.
    std::string refusal;
};

// The whole game, headless, on one display, with its content from a data folder and its saves
// in a scratch folder: it opens the game screen on a level and reports what it laid out. The
// probe has the game read the level file afresh for every level, so the file may change between
// calls.
class BoardProbe {
  public:
    BoardProbe(const CheckedDisplay& display, const std::string& dataDir);
    ~BoardProbe();
    BoardProbe(const BoardProbe&) = delete;
    BoardProbe& operator=(const BoardProbe&) = delete;

    const CheckedDisplay& display() const;
    // The game's settings and shared state (world names and colours, board margins).
    const Globals& globals() const;
    // Nothing when the game could not build the level (it cannot read it).
    std::optional<LaidOutLevel> open(int worldId, int levelId);

    // What the game screen would lay out for this silhouette (tiles from column 0 and row 0)
    // and these block shapes (in block id order), worked out by the game screen's own rules
    // for the board's size, the silhouette's place, the blocks' layout and the stripe, without
    // building the screen: quick enough to try many block orders. `open` has the last word.
    LaidOutLevel preview(const Polyomino& silhouette, const std::vector<Polyomino>& blocks) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The game's settings and shared state (world names and colours) as the game builds them at
// start-up, with the block shapes of `shapesFile` as its only content.
Globals GameSettings(const std::string& shapesFile);

}  // namespace tessera::tools
