#pragma once

#include <string>
#include <vector>

#include "runtime/Types.hpp"

namespace tessera {

// One recorded drawing operation. Coordinates are view pixels inside a view, GUI pixels inside
// the screen-fixed layer.
struct DrawCommand {
    enum class Kind {
        BeginView,  // following commands draw into view `view` (rect `area`, port `port`)
        Clear,      // fill the current view's port with `color`
        Sprite,     // sprite `sprite` frame `frame` at (x, y), scaled, tinted, translucent
        Rect,       // filled rectangle from (x, y) to (x2, y2)
        Text,       // `text` in `font` at (x, y), aligned
        BeginGui,   // following commands draw into the screen-fixed layer
    };

    Kind kind = Kind::Rect;
    int view = 0;
    Rect area;  // BeginView: the view's rectangle in the screen
    Rect port;  // BeginView: where it appears in the port space
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0;
    double y = 0;
    // The place of the entity that drew the command, in the same coordinates as (x, y). The
    // command is placed at the anchor's output pixel, rounded, plus its own offset from the
    // anchor, scaled, so that the parts of one entity keep their pixel layout as it moves. A
    // command drawn by no entity is not anchored and rounds its own place.
    bool anchored = false;
    double anchorX = 0;
    double anchorY = 0;
    double x2 = 0;
    double y2 = 0;
    double xscale = 1;
    double yscale = 1;
    double width = 0;  // Sprite: > 0 stretches the sprite to this size (nine-slice aware)
    double height = 0;
    Color color = kWhite;  // blend colour of a sprite, fill colour of a rectangle or text
    double alpha = 1;
    FontId font = kNoFont;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    std::string text;
};

// Everything one frame drew, in order.
struct DrawList {
    std::vector<DrawCommand> commands;
    Size portSize;  // the size of the port space that views are drawn into
    Size guiSize;   // the size of the screen-fixed layer
    bool antialias = false;
    Color barColor = kBlack;  // the screen's background: the bars around a letterboxed port

    void clear() { commands.clear(); }
};

}  // namespace tessera
