/*
 * Plays levels in a headless game on one display and reports how each is laid out, in board tiles
 * and view pixels. `open` drives the real game screen for one frame, then sifts the log and reads
 * the entities left behind. `preview` repeats the sizing and placing arithmetic on a plain grid
 * and builds no screen. Both share one `Impl`, whose game starts once in its constructor, so the
 * settings are ready before the first call.
 */
#include "tools/lib/BoardProbe.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "content/Content.hpp"
#include "core/ContentFiles.hpp"
#include "core/Game.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/Stripe.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "startup/Install.hpp"
#include "tools/lib/ScratchFolder.hpp"

namespace tessera::tools {

namespace {

// What the layout logs for a block that keeps no free tile from the others, and what the game
// screen logs for a level it cannot read or turns away as not fitting the board (the reason
// follows, up to the end).
constexpr const char* kNoRoomLine = "keeps no free tile from the others";
constexpr const char* kUnreadableLine = "cannot be read from the level file";
constexpr std::string_view kRefusedLine = " cannot be built: ";
constexpr std::string_view kRefusedEnd = "; back to the level selection";

// The reason in a refusal line, or an empty text for any other line.
std::string RefusalIn(const std::string& line) {
    // The first opening phrase and the last closing phrase bound the reason, so it may itself hold
    // a semicolon. "Level 3 cannot be built: the board is full; back to the level selection" gives
    // "the board is full".
    std::size_t at = line.find(kRefusedLine);
    std::size_t end = line.rfind(kRefusedEnd);
    if (at == std::string::npos || end == std::string::npos || end < at) {
        return {};
    }
    at += kRefusedLine.size();
    return line.substr(at, end - at);
}

GameConfig ProbeConfig(const std::string& dataDir, const ScratchFolder& saves) {
    GameConfig config;
    config.dataDir = dataDir;
    config.saveDir = saves.path();
    return config;
}

std::vector<Cell> SquaresOf(const Runtime& rt, const Block& block) {
    std::vector<Cell> cells;
    for (EntityId id : block.squares) {
        if (const BlockSquare* square = rt.get<BlockSquare>(id)) {
            cells.push_back(Cell{square->tilePosX, square->tilePosY});
        }
    }
    return cells;
}

// The layout's occupancy grid while blocks are laid out.
class Occupancy {
  public:
    // Both sizes must be at least 1, which `preview` makes sure of first. Tiles are stored row by
    // row: with 9 columns, column 4 of row 2 is entry 2 * 9 + 4 = 22.
    Occupancy(int columns, int rows)
        : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns * rows), 0) {}

    bool covered(int column, int row) const {
        return cells_[static_cast<size_t>(row * columns_ + column)] != 0;
    }
    // No square of the shape at (x, y), nor any of its eight neighbours (clamped onto the
    // board), lies on a block laid out before.
    bool keepsClear(const Polyomino& shape, int x, int y) const {
        for (const Cell& c : shape.cells()) {
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    // Clamping turns a neighbour beyond the edge into a tile on the edge, so a
                    // block may touch the border and still keep clear.
                    if (covered(std::clamp(x + c.column + dc, 0, columns_ - 1),
                                std::clamp(y + c.row + dr, 0, rows_ - 1))) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    bool overlaps(const Polyomino& shape, int x, int y) const {
        for (const Cell& c : shape.cells()) {
            if (covered(x + c.column, y + c.row)) {
                return true;
            }
        }
        return false;
    }
    void mark(const Polyomino& shape, int x, int y) {
        for (const Cell& c : shape.cells()) {
            cells_[static_cast<size_t>((y + c.row) * columns_ + x + c.column)] = 1;
        }
    }

  private:
    int columns_;
    int rows_;
    std::vector<char> cells_;
};

// The lowest place where the shape keeps clear of the blocks before it, leftmost among equals;
// else the lowest, leftmost place where it covers none of them; else the bottom-left corner.
Cell LayOutBlock(const Occupancy& board, const Polyomino& shape, int columns, int rows,
                 bool* clear) {
    int w = shape.width();
    int h = shape.height();
    Cell best{-1, -1};
    for (int x = 0; x <= columns - w; ++x) {
        // Row numbers grow downwards, so each column is searched from the bottom and stops at the
        // best row so far: a later column wins only with a strictly lower place. With 16 rows, a
        // shape 2 high starts at row 14; if column 0 gave row 12, column 1 tries only 14 and 13.
        for (int y = rows - h; y >= 0 && y != best.row; --y) {
            if (board.keepsClear(shape, x, y)) {
                best = y > best.row ? Cell{x, y} : best;
                break;
            }
        }
    }
    *clear = best.column >= 0;
    for (int y = rows - h; y >= 0 && best.column < 0; --y) {
        for (int x = 0; x <= columns - w && best.column < 0; ++x) {
            best = board.overlaps(shape, x, y) ? best : Cell{x, y};
        }
    }
    // A shape wider or taller than the board also ends up here, as neither search has a place to
    // try; the row is kept from going negative.
    return best.column >= 0 ? best : Cell{0, std::max(0, rows - h)};
}

}  // namespace

struct BoardProbe::Impl {
    // The initialisers rely on the declaration order of the fields: the runtime is handed the
    // backend, and the game is handed the runtime and the scratch folder's path, so those must be
    // built first.
    Impl(const CheckedDisplay& d, const std::string& dataDir)
        : display(d),
          saves("probe"),
          backend(d.display),
          rt(backend, SystemInfo{d.os, d.display}),
          game(rt, ProbeConfig(dataDir, saves)) {
        rt.log().setQuiet(true);
        backend.setLog(&rt.log());
        InstallGame(game);
        rt.start();  // the loading screen builds the settings and loads the content lists
    }

    LaidOutLevel read() {
        const Globals& g = game.g;
        LaidOutLevel out;
        out.boardColumns = g.Board_WidthInTiles;
        out.boardRows = g.Board_HeightInTiles;
        out.tileHeight = g.TileHeight;
        out.silhouetteBottom = g.BoardTopLeftCorner_Y;
        for (const SolutionTile* tile : rt.all<SolutionTile>()) {
            out.silhouette.push_back(Cell{tile->tilePosX, tile->tilePosY});
            // `y` is taken as the tile's centre, so half a tile more is its bottom edge. Without
            // solution tiles the value stays at the board's top.
            out.silhouetteBottom = std::max(out.silhouetteBottom, tile->y + g.TileHeight / 2);
        }
        for (EntityId id : g.blocksOnBoard) {
            if (const Block* block = rt.get<Block>(id)) {
                out.blocks.push_back(SquaresOf(rt, *block));
            }
        }
        const SpriteInfo* square = rt.assets().sprite(game.art.blockSquare);
        double half = square != nullptr ? square->height / 2.0 : g.TileHeight / 2;
        out.blocksTop = GetHighestBlockSquarePosY(game) - half;
        if (const BlocksAreaStripe* stripe = rt.first<BlocksAreaStripe>()) {
            out.stripeTop = stripe->y;
            out.stripeHeight = stripe->Height;
        }
        return out;
    }

    CheckedDisplay display;
    ScratchFolder saves;
    HeadlessBackend backend;
    Runtime rt;
    Game game;
};

BoardProbe::BoardProbe(const CheckedDisplay& display, const std::string& dataDir)
    : impl_(std::make_unique<Impl>(display, dataDir)) {}

BoardProbe::~BoardProbe() = default;

const CheckedDisplay& BoardProbe::display() const {
    return impl_->display;
}

const Globals& BoardProbe::globals() const {
    return impl_->game.g;
}

std::optional<LaidOutLevel> BoardProbe::open(int worldId, int levelId) {
    Runtime& rt = impl_->rt;
    Globals& g = impl_->game.g;
    // The log is searched below for this level's messages, so lines from an earlier level must be
    // gone or they would count again.
    rt.journal().clearHistory();
    rt.journal().drain();
    g.currentWorldId = worldId;
    g.currentLevelId = levelId;
    g.currentLevelColor = std::nullopt;
    impl_->game.content().forget();  // the level file may have changed since the last level
    rt.gotoScreen(kGameScreen);
    rt.runFrame(FrameInput{});  // the screen opens at the end of the frame
    if (rt.screenName() != kGameScreen || rt.first<LevelController>() == nullptr) {
        return std::nullopt;
    }
    int withoutRoom = 0;
    std::string refusal;
    // One unreadable line discards the level. Otherwise the no-room lines are counted and the
    // first refusal is kept; a refused level is still returned, with its reason filled in.
    for (const std::string& line : rt.journal().history(Journal::kLog)) {
        if (line.find(kUnreadableLine) != std::string::npos) {
            return std::nullopt;
        }
        withoutRoom += line.find(kNoRoomLine) != std::string::npos ? 1 : 0;
        if (refusal.empty()) {
            refusal = RefusalIn(line);
        }
    }
    LaidOutLevel level = impl_->read();
    level.blocksWithoutRoom = withoutRoom;
    level.refusal = refusal;
    return level;
}

LaidOutLevel BoardProbe::preview(const Polyomino& silhouette,
                                 const std::vector<Polyomino>& blocks) const {
    const Globals& g = impl_->game.g;
    const Size& d = impl_->display.display;
    // On Tizen the display's width and height change places here. Elsewhere, for a view 480 wide,
    // a 720 x 1280 display gives 480 * 1280 / 720 = 853.3, rounded to 853.
    bool swapped = impl_->display.os == OsKind::Tizen;
    double viewWidth = impl_->rt.screen().designWidth;
    double viewHeight =
        std::round(viewWidth * (swapped ? d.width : d.height) / (swapped ? d.height : d.width));
    int whole = static_cast<int>(std::floor(viewWidth / g.TileWidth));
    // The columns beside the silhouette must be even in number for it to sit in the middle. With
    // 11 whole tiles, a silhouette 6 wide and a side margin of 1, 11 becomes 10, the board gets 8
    // columns and the silhouette starts at column 1.
    whole -= (whole - silhouette.width()) % 2 != 0 ? 1 : 0;
    LaidOutLevel out;
    out.boardColumns = whole - 2 * g.BoardLeftRightMarginInTiles;
    out.boardRows = static_cast<int>(
        std::floor((viewHeight - g.BoardBottomMargin - g.BoardTopMargin) / g.TileHeight));
    out.tileHeight = g.TileHeight;
    double boardTop = viewHeight - g.BoardBottomMargin - out.boardRows * g.TileHeight;
    int margin = (out.boardColumns - silhouette.width()) / 2;
    out.silhouetteBottom = boardTop;
    for (const Cell& c : silhouette.cells()) {
        int row = c.row + g.SolutionTopMargin_inTiles;
        out.silhouette.push_back(Cell{c.column + margin, row});
        out.silhouetteBottom = std::max(out.silhouetteBottom, boardTop + (row + 1) * g.TileHeight);
    }
    // A board without tiles has no grid to lay blocks on, so the result carries only its size and
    // silhouette, without a stripe top.
    if (out.boardColumns < 1 || out.boardRows < 1) {
        return out;
    }
    Occupancy board(out.boardColumns, out.boardRows);
    int highest = out.boardRows;
    for (const Polyomino& shape : blocks) {
        bool clear = false;
        Cell at = LayOutBlock(board, shape, out.boardColumns, out.boardRows, &clear);
        out.blocksWithoutRoom += clear ? 0 : 1;
        std::vector<Cell> squares;
        for (const Cell& c : shape.cells()) {
            squares.push_back(Cell{at.column + c.column, at.row + c.row});
            highest = std::min(highest, at.row + c.row);
        }
        // `mark` does not test bounds, so a shape too large for the board is listed and counted as
        // without room, but stays off the grid.
        if (at.column + shape.width() <= out.boardColumns &&
            at.row + shape.height() <= out.boardRows) {
            board.mark(shape, at.column, at.row);
        }
        out.blocks.push_back(std::move(squares));
    }
    const SpriteInfo* square = impl_->rt.assets().sprite(impl_->game.art.blockSquare);
    double half = square != nullptr ? square->height / 2.0 : g.TileHeight / 2;
    // The smallest row number is the highest place: row 10 with tiles 50 high has its centre 525
    // below the board's top. With no blocks, 10000 stands for a place far down.
    double highestCentre = out.blocks.empty() ? 10000 : boardTop + (highest + 0.5) * g.TileHeight;
    out.blocksTop = highestCentre - half;
    out.stripeTop = highestCentre - half - g.StripeDistanceFromBlocksArea;
    out.stripeHeight = BlocksAreaStripe().Height;
    return out;
}

Globals GameSettings(const std::string& shapesFile) {
    std::ifstream in(shapesFile, std::ios::binary);
    std::ostringstream shapes;
    shapes << in.rdbuf();
    // Declared before the probe so that the folder outlives the game reading from it; the settings
    // go back as a copy because the probe ends here.
    ScratchFolder data("settings");
    data.write(kBlockShapesFile, shapes.str());
    BoardProbe probe(CheckedDisplays().front(), data.path());
    return probe.globals();
}

}  // namespace tessera::tools
