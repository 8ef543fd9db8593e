/*
 * Records drawing calls as DrawCommand entries at the end of the frame's DrawList; no pixels are
 * produced here. Colour, alpha, font and alignment are copied into a command as it is recorded, so
 * changing them affects later calls only. beginView and beginGui add markers that set the
 * coordinates for the commands after them, which makes the order of the list part of its meaning.
 */
#include "runtime/DrawContext.hpp"

#include "runtime/Assets.hpp"

namespace tessera {

void DrawContext::clearView(Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.color = color;
    list_.commands.push_back(std::move(c));
}

// The reference points into the command vector, so it holds only until the next append; callers
// fill it in at once. Clear, BeginView and BeginGui commands are built without this method and
// stay unanchored.
DrawCommand& DrawContext::push(DrawCommand::Kind kind) {
    DrawCommand& c = list_.commands.emplace_back();
    c.kind = kind;
    c.anchored = anchored_;
    c.anchorX = anchorX_;
    c.anchorY = anchorY_;
    return c;
}

void DrawContext::fillRect(double x1, double y1, double x2, double y2) {
    DrawCommand& c = push(DrawCommand::Kind::Rect);
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.color = color_;
    c.alpha = alpha_;
}

void DrawContext::drawSprite(SpriteId sprite, int frame, double x, double y) {
    drawSpriteExt(sprite, frame, x, y, 1, 1, kWhite, alpha_);
}

void DrawContext::drawSpriteExt(SpriteId sprite, int frame, double x, double y, double xscale,
                                double yscale, Color blend, double alpha) {
    if (assets_.sprite(sprite) == nullptr) {
        return;
    }
    DrawCommand& c = pushSprite(sprite, frame, x, y, blend, alpha);
    c.xscale = xscale;
    c.yscale = yscale;
}

void DrawContext::drawSpriteStretched(SpriteId sprite, int frame, double x, double y, double width,
                                      double height, Color blend, double alpha) {
    // A width or height above 0 is what marks a command as stretched, so an empty size recorded
    // here would not read as a stretch to nothing.
    if (assets_.sprite(sprite) == nullptr || width <= 0 || height <= 0) {
        return;
    }
    DrawCommand& c = pushSprite(sprite, frame, x, y, blend, alpha);
    c.width = width;
    c.height = height;
}

DrawCommand& DrawContext::pushSprite(SpriteId sprite, int frame, double x, double y, Color blend,
                                     double alpha) {
    DrawCommand& c = push(DrawCommand::Kind::Sprite);
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.color = blend;
    c.alpha = alpha;
    return c;
}

void DrawContext::drawText(double x, double y, std::string_view text) {
    DrawCommand& c = push(DrawCommand::Kind::Text);
    c.x = x;
    c.y = y;
    c.font = font_;
    c.halign = halign_;
    c.valign = valign_;
    c.color = color_;
    c.alpha = alpha_;
    // The command owns a copy, because the list may outlive the characters the caller's view
    // points to.
    c.text = std::string(text);
}

void DrawContext::beginView(int index, const Rect& area, const Rect& port) {
    view_ = index;
    viewArea_ = area;
    anchored_ = false;
    DrawCommand c;
    c.kind = DrawCommand::Kind::BeginView;
    c.view = index;
    c.area = area;
    c.port = port;
    list_.commands.push_back(std::move(c));
}

void DrawContext::beginGui() {
    view_ = -1;
    // guiSize must be set before this call: with 640 by 360, viewWidth() then returns 640.
    viewArea_ = Rect{0, 0, static_cast<double>(list_.guiSize.width),
                     static_cast<double>(list_.guiSize.height)};
    anchored_ = false;
    DrawCommand c;
    c.kind = DrawCommand::Kind::BeginGui;
    list_.commands.push_back(std::move(c));
}

void DrawContext::setAnchor(double x, double y) {
    anchored_ = true;
    anchorX_ = x;
    anchorY_ = y;
}

// The current view and the anchor are left as they are.
void DrawContext::resetState() {
    color_ = kWhite;
    alpha_ = 1;
    font_ = kNoFont;
    halign_ = HAlign::Left;
    valign_ = VAlign::Top;
}

}  // namespace tessera
