/*
 * Draws contact sheets by playing the real game headless. One game instance serves the whole run:
 * for each level it is sent to the game screen, run until settled and saved to a scratch picture,
 * which is read back, halved and pasted into its world's sheet. Captions are drawn separately and
 * pasted below, with the difficulty measured from the level file's data and not from the running
 * game. Sheets are saved one at a time, so those of earlier worlds remain when a later one fails.
 */
#include "tools/lib/LevelSheets.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "content/Content.hpp"
#include "content/SectionNames.hpp"
#include "core/Game.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SdlBackend.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "startup/Install.hpp"
#include "tools/lib/LevelFile.hpp"
#include "tools/lib/PersonModel.hpp"
#include "tools/lib/ScratchFolder.hpp"
#include "tools/lib/ShapeLibrary.hpp"

namespace tessera::tools {

namespace {

// Both sides are even, so halving gives exactly 240 x 427 and loses no row or column.
constexpr Size kDisplay{480, 854};
// Frames after the screen opens: the enter fade is over, input is not open yet.
constexpr int kSettleFrames = 24;
constexpr int kGap = 12;
constexpr int kCaption = 24;  // each of the two lines under a level
constexpr int kTitle = 48;
constexpr Color kSheetColour{40, 46, 58};
constexpr Color kCaptionColour{236, 240, 244};

// What the person model makes of the level: "3.5 guesses", "no guess"; empty when it cannot
// be measured.
std::string DifficultyText(const FileLevel& level, const ShapeLibrary& shapes) {
    std::string why;
    std::optional<Polyomino> silhouette = SilhouetteOf(level, &why);
    if (!silhouette) {
        return "";
    }
    // One piece per block, so a shape used twice is in the problem twice. A block with no shape id
    // or an unknown one ends the measuring, as the guesses for the remaining blocks would describe
    // another puzzle.
    TilingProblem problem{*silhouette, {}};
    for (const FileBlock& b : level.blocks) {
        const LibraryShape* shape = b.shapeId ? shapes.byId(*b.shapeId) : nullptr;
        if (shape == nullptr) {
            return "";
        }
        problem.pieces.push_back(TilingPiece{{shape->cells}});
    }
    std::optional<PersonEffort> effort = MeasurePersonEffort(problem);
    // An effort that is unsolvable or incomplete gives no text, so a figure on the sheet always
    // comes from a finished measurement.
    if (!effort || !effort->solvable || !effort->complete) {
        return "";
    }
    if (effort->guesses == 0) {
        return "no guess";
    }
    // Three significant digits: 3.5 stays 3.5 and 12.34 becomes 12.3.
    char text[40];
    std::snprintf(text, sizeof text, "%.3g guess%s", effort->guesses,
                  effort->guesses == 1 ? "" : "es");
    return text;
}

// Half the size, each pixel the mean of four.
Image HalfSize(const Image& full) {
    // Integer division drops the last row or column of an odd size, which keeps the reads at 2 * x
    // + 1 and 2 * y + 1 inside the full picture.
    Image half(full.width / 2, full.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = full.pixel(2 * x, 2 * y)[c] + full.pixel(2 * x + 1, 2 * y)[c] +
                          full.pixel(2 * x, 2 * y + 1)[c] + full.pixel(2 * x + 1, 2 * y + 1)[c];
                // Adding 2 before dividing by 4 rounds to the nearest value, halves upwards: a sum
                // of 9 gives 2 and a sum of 10 gives 3. Alpha is averaged like the colours.
                half.pixel(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// Overwrites all four channels without blending. Whatever passes the right or bottom edge is cut
// off, but left and top are not checked and must not be negative.
void Blit(const Image& from, Image& to, int left, int top) {
    for (int y = 0; y < from.height && top + y < to.height; ++y) {
        for (int x = 0; x < from.width && left + x < to.width; ++x) {
            std::copy_n(from.pixel(x, y), 4, to.pixel(left + x, top + y));
        }
    }
}

// A line of text on the sheet's colour, drawn with the game's own font.
std::optional<Image> Caption(SoftwareRasterizer& rasterizer, const Runtime& rt, FontId font,
                             const std::string& text, Size size) {
    // Builds a draw list by hand, since no game screen draws this text. The order matters: the
    // view comes first, then the clear, then the words, which a later clear would paint over. The
    // text is centred on both axes; the result is empty when rendering fails.
    DrawList list;
    list.portSize = list.guiSize = size;
    list.antialias = true;
    DrawCommand view;
    view.kind = DrawCommand::Kind::BeginView;
    view.area = view.port =
        Rect{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    list.commands.push_back(view);
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = kSheetColour;
    list.commands.push_back(clear);
    DrawCommand words;
    words.kind = DrawCommand::Kind::Text;
    words.font = font;
    words.text = text;
    words.color = kCaptionColour;
    words.x = size.width / 2.0;
    words.y = size.height / 2.0;
    words.halign = HAlign::Center;
    words.valign = VAlign::Middle;
    list.commands.push_back(words);
    std::string why;
    return rasterizer.render(list, rt.assets(), size, &why);
}

// The whole game, headless on the desktop, with the software rasteriser for its screenshots.
struct ShotGame {
    // The initialisers depend on one another: the config needs the path of the saves folder, the
    // runtime needs the backend, and the game needs the runtime. Giving the game a scratch save
    // folder keeps the sheets from touching a player's saves.
    explicit ShotGame(const std::string& dataDir)
        : saves("sheet-saves"),
          backend(kDisplay),
          rt(backend, SystemInfo{OsKind::Desktop, kDisplay}),
          game(rt, Config(dataDir, saves)),
          captions(rt.log(), FontFolders(dataDir)) {
        rt.log().setQuiet(true);
        backend.setLog(&rt.log());
        backend.setRasterizer(MakeSoftwareRasterizer(rt.log(), dataDir));
        InstallGame(game);
        rt.start();
    }

    static GameConfig Config(const std::string& dataDir, const ScratchFolder& saves) {
        GameConfig config;
        config.dataDir = dataDir;
        config.saveDir = saves.path();
        return config;
    }

    // The level's game screen once it has settled, as the game's screenshot saves it.
    std::optional<Image> shot(int world, int level, const std::string& path, std::string* error) {
        // The ids are set before the screen is entered, so that it opens on this level. The colour
        // is cleared so that none is carried over from the level shot before.
        game.g.currentWorldId = world;
        game.g.currentLevelId = level;
        game.g.currentLevelColor = std::nullopt;
        rt.gotoScreen(kGameScreen);
        // Counts from 0 to kSettleFrames inclusive, which is 25 frames, each with empty input and
        // each presented before the screenshot is taken.
        for (int f = 0; f <= kSettleFrames; ++f) {
            rt.runFrame(FrameInput{});
            backend.present(rt);
        }
        if (!backend.saveScreenshot(rt, path, error)) {
            return std::nullopt;
        }
        return LoadPng(path, error);
    }

    // Members are built in this order and destroyed in reverse, so the folder, backend and runtime
    // outlive the game that uses them. Keep the order when adding a field.
    ScratchFolder saves;
    HeadlessBackend backend;
    Runtime rt;
    Game game;
    SoftwareRasterizer captions;
};

// A world id past the end of the game's names gives just the number, such as world_7.png.
std::string SheetName(const FileWorld& world, const Globals& g) {
    std::string name = "world_" + std::to_string(world.worldId);
    if (world.worldId < static_cast<int>(g.WorldsNames.size())) {
        name += "_" + g.WorldsNames[static_cast<size_t>(world.worldId)];
    }
    return name + ".png";
}

}  // namespace

std::vector<std::string> RenderLevelSheets(const SheetOptions& options, std::string* error) {
    std::string levelsFile = (std::filesystem::path(options.dataDir) / kLevelsFile).string();
    std::vector<FileWorld> worlds = ReadLevelFile(levelsFile);
    std::vector<std::string> shapeProblems;
    ShapeLibrary shapes = ReadShapeLibrary(
        (std::filesystem::path(options.dataDir) / kBlockShapesFile).string(), &shapeProblems);
    ShotGame shots(options.dataDir);
    ScratchFolder scratch("sheet-shots");
    // At least one column, as the count is a divisor below.
    int columns = std::max(1, options.columns);
    int cellWidth = kDisplay.width / 2;
    int cellHeight = kDisplay.height / 2 + 2 * kCaption;
    std::vector<std::string> written;
    for (const FileWorld& world : worlds) {
        int count = static_cast<int>(world.levels.size());
        // Rounds up so that a part-filled last row has room: 40 levels in 6 columns give 45 / 6 =
        // 7 rows. The sheet is then 12 + 6 * 252 = 1524 wide and 48 + 7 * 487 = 3457 high.
        int rows = (count + columns - 1) / columns;
        Image sheet(kGap + columns * (cellWidth + kGap), kTitle + rows * (cellHeight + kGap));
        std::string name = SheetName(world, shots.game.g);
        // The title is the file name without its four-character ending.
        std::optional<Image> title =
            Caption(shots.captions, shots.rt, shots.game.art.worldNameFont,
                    name.substr(0, name.size() - 4), Size{sheet.width, kTitle});
        if (title) {
            Blit(*title, sheet, 0, 0);
        }
        for (const FileLevel& level : world.levels) {
            std::optional<Image> shot =
                shots.shot(world.worldId, level.levelId, scratch.file("level.png"), error);
            // Gives up the whole run: the sheet in progress is dropped, and the caller gets the
            // files already written with the reason in error.
            if (!shot) {
                return written;
            }
            // The place follows from the level's id, not from its turn in the loop, so a missing
            // id leaves a gap. With 6 columns, level 8 goes to column 2 of row 1: left 12 + 2 *
            // 252 = 516, top 48 + 487 = 535.
            int left = kGap + (level.levelId % columns) * (cellWidth + kGap);
            int top = kTitle + (level.levelId / columns) * (cellHeight + kGap);
            Blit(HalfSize(*shot), sheet, left, top);
            // Ids start at 0, but the number shown starts at 1.
            std::string label = std::to_string(level.levelId + 1) + "  " + level.name;
            std::string difficulty = DifficultyText(level, shapes);
            for (int line = 0; line < 2; ++line) {
                std::optional<Image> caption =
                    Caption(shots.captions, shots.rt, shots.game.art.smallFont,
                            line == 0 ? label : difficulty, Size{cellWidth, kCaption});
                // A caption that could not be drawn is left out, and the sheet goes on without it.
                if (caption) {
                    Blit(*caption, sheet, left, top + kDisplay.height / 2 + line * kCaption);
                }
            }
        }
        std::string path = (std::filesystem::path(options.outputDir) / name).string();
        if (!SavePng(sheet, path, error)) {
            return written;
        }
        written.push_back(path);
    }
    return written;
}

}  // namespace tessera::tools
