/*
 * Draws the registered sprites onto one labelled picture and saves it as a PNG, using a headless
 * backend and the software rasterizer. RunSpriteSheet fills the registry through RegisterGameArt,
 * LayOutSheet turns the registry into a single DrawList, and the rasterizer renders that list at
 * the size the layout arrived at. The registry has to be filled before the layout runs, because
 * cell sizes, origins and frame counts are read from it.
 */
#include "app/SpriteSheet.hpp"

#include <algorithm>
#include <cstdio>

#include "app/Paths.hpp"
#include "art/GameArt.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/headless/HeadlessBackend.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"

namespace tessera {

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kGap = 8;
constexpr int kLabelHeight = 18;
constexpr int kLabelCharWidth = 9;  // a generous width of one character of the small font
constexpr Color kSheetBackground{96, 100, 112};

// Places every frame of every sprite in rows, each above its "name:frame" label.
DrawList LayOutSheet(const AssetRegistry& assets, FontId labelFont) {
    std::vector<DrawCommand> cells;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (SpriteId id = 0; id < assets.spriteCount(); ++id) {
        const SpriteInfo& info = *assets.sprite(id);
        // A sprite with a frame count of 0 still gets one cell, for frame 0.
        for (int f = 0; f < std::max(1, info.frameCount); ++f) {
            std::string label = info.name + ":" + std::to_string(f);
            // The label may be the wider part: 12 characters reserve 108, so a sprite 44 wide
            // takes a cell of 108 and its label stays clear of the next cell.
            int w = std::max(info.width, static_cast<int>(label.size()) * kLabelCharWidth);
            int h = info.height + kLabelHeight;
            // The first cell of a row never wraps, so a cell wider than the sheet stays where it
            // is instead of leaving an empty row above it.
            if (x > kGap && x + w + kGap > kSheetWidth) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            DrawCommand sprite;
            sprite.kind = DrawCommand::Kind::Sprite;
            sprite.sprite = id;
            sprite.frame = f;
            // Adding the origin puts the picture's top-left corner, rather than its origin, at the
            // corner of the cell.
            sprite.x = x + info.originX;
            sprite.y = y + info.originY;
            cells.push_back(sprite);
            DrawCommand text;
            text.kind = DrawCommand::Kind::Text;
            text.font = labelFont;
            text.x = x;
            text.y = y + info.height + 2;
            text.text = label;
            cells.push_back(text);
            x += w + kGap;
            rowHeight = std::max(rowHeight, h);
        }
    }
    DrawList list;
    // The height is known only after the last row, which is why the cells are gathered apart from
    // the list. With no sprites it is 8 + 0 + 8 = 16.
    list.portSize = Size{kSheetWidth, y + rowHeight + kGap};
    list.guiSize = list.portSize;
    list.antialias = true;
    Rect whole{0, 0, static_cast<double>(list.portSize.width),
               static_cast<double>(list.portSize.height)};
    DrawCommand view;
    view.kind = DrawCommand::Kind::BeginView;
    view.area = whole;
    view.port = whole;
    list.commands.push_back(view);
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = kSheetBackground;
    list.commands.push_back(clear);
    list.commands.insert(list.commands.end(), cells.begin(), cells.end());
    return list;
}

}  // namespace

int RunSpriteSheet(const Options& options) {
    HeadlessBackend backend(Size{480, 854});
    Runtime rt(backend, SystemInfo{});
    rt.log().setQuiet(options.quiet);
    GameArt art = RegisterGameArt(rt.assets());
    DrawList sheet = LayOutSheet(rt.assets(), art.smallFont);
    SoftwareRasterizer rasterizer(rt.log(), FontFolders(ResolveDataDir(options.dataDir, nullptr)));
    std::string why;
    std::optional<Image> img = rasterizer.render(sheet, rt.assets(), sheet.portSize, &why);
    // A failed render skips the save; both steps report through the same string.
    if (!img || !SavePng(*img, options.spriteSheet, &why)) {
        std::fprintf(stderr, "--sprite-sheet %s: %s\n", options.spriteSheet.c_str(), why.c_str());
        return 2;
    }
    return 0;
}

}  // namespace tessera
