#pragma once

#include <string_view>

#include "runtime/DrawList.hpp"

namespace tessera {

class AssetRegistry;

// The drawing state that draw handlers share during one frame (colour, alpha, font, alignment)
// and the operations they may use. Everything is recorded into the frame's draw list.
class DrawContext {
  public:
    DrawContext(DrawList& list, const AssetRegistry& assets) : list_(list), assets_(assets) {}

    // -1 while the screen-fixed layer is drawn.
    int viewIndex() const { return view_; }
    const Rect& viewArea() const { return viewArea_; }
    double viewWidth() const { return viewArea_.right - viewArea_.left; }
    double viewHeight() const { return viewArea_.bottom - viewArea_.top; }

    void setColor(Color c) { color_ = c; }
    Color color() const { return color_; }
    void setAlpha(double a) { alpha_ = a; }
    double alpha() const { return alpha_; }
    void setFont(FontId f) { font_ = f; }
    void setHAlign(HAlign a) { halign_ = a; }
    void setVAlign(VAlign a) { valign_ = a; }

    // Fills the whole port of the current view with a colour (the screen background).
    void clearView(Color c);
    // A filled rectangle in the current colour and alpha.
    void fillRect(double x1, double y1, double x2, double y2);
    // A sprite frame at the current alpha, untinted.
    void drawSprite(SpriteId sprite, int frame, double x, double y);
    void drawSpriteExt(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                       Color blend, double alpha);
    // A sprite stretched so that its top-left lies at (x, y) and it covers width x height.
    void drawSpriteStretched(SpriteId sprite, int frame, double x, double y, double width,
                             double height, Color blend, double alpha);
    // Text in the current font, colour, alpha and alignment.
    void drawText(double x, double y, std::string_view text);

    const AssetRegistry& assets() const { return assets_; }

    // Used by the runtime while it walks the views.
    void beginView(int index, const Rect& area, const Rect& port);
    void beginGui();
    void resetState();
    // The place of the entity whose draw handler runs: every command recorded until the next
    // call is anchored there. Beginning a view or the screen-fixed layer clears it.
    void setAnchor(double x, double y);
    void clearAnchor() { anchored_ = false; }

  private:
    // Appends a sprite command, unscaled; the caller adds its scale or size.
    DrawCommand& pushSprite(SpriteId sprite, int frame, double x, double y, Color blend,
                            double alpha);
    // Appends a command of a kind, anchored where the current entity lies.
    DrawCommand& push(DrawCommand::Kind kind);

    DrawList& list_;
    const AssetRegistry& assets_;
    int view_ = 0;
    Rect viewArea_;
    Color color_ = kWhite;
    double alpha_ = 1;
    FontId font_ = kNoFont;
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    bool anchored_ = false;
    double anchorX_ = 0;
    double anchorY_ = 0;
};

}  // namespace tessera
