#include "tools/lib/BoardProbe.hpp"

#include <algorithm>
#include <string_view>

#include "content/ContentFiles.hpp"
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

}  // namespace

struct BoardProbe::Impl {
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

}  // namespace tessera::tools
