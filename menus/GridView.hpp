#pragma once

#include <cstdint>
#include <vector>

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// The base of the game's controls: one switch for their pointer handling.
class ui_defaults : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::ui_defaults;
    static constexpr const char* kTypeName = "ui_defaults";

    int uiMouseHandle = 1;  // 0: the control ignores the pointer

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
};

// A vertically scrolling grid of items supplied by its screen. It lays the items out in rows
// and columns, follows the player's vertical drag, carries a quick swipe on as a flick, pulls
// the content back with a rubber band past either end and turns a short touch into a tap on
// the item under the pointer. Items are placed by the centre of their top edge and get user
// event 1 when tapped. The control draws nothing of its own: its draw positions the items.
//
// The screen creates it, gives it its rectangle (setRect) and its cell settings, stores the
// items (created hidden) from entry 0 on, and runs the layout (user event 1) once.
// The user events every item of a grid answers: fill itself in from its records, and a tap.
enum GridItemEvents : int { kGridItemFillIn = 0, kGridItemTapped = 1 };

class ui_GridView : public ui_defaults {
  public:
    static constexpr int kTypeNumber = type::ui_GridView;
    static constexpr const char* kTypeName = "ui_GridView";

    enum UserEvents : int { kEndGesture = 0, kLayout = 1 };

    std::vector<EntityId> items{kNoEntity};
    int itemsNumber = 0;
    int columnsNumber = 0;
    int rowsNumber = 0;
    double rowHeight = 0;
    double columnWidth = 0;
    double rowsMargin = 0;
    double columnsMargin = 0;
    std::vector<double> columnsPositions;
    int redundantVisibleRowsNumber = 1;
    double topMargin = 0;
    double bottomMargin = 0;
    double acceleratedFlickMinimalTime = 500;  // ms
    double scrollSpeed = 7.5;
    double scrollDecceleration = 0.9;
    double rubberBandingDecceleration = 5;  // per second
    double drawy = 0;
    double bottomline = 0;
    int noscroll = 0;
    double flicked = 0;
    int rubberbanding = 0;
    double bandstep = 0;
    int mouse_move = 0;
    double mouse_pressedy = 0;
    double mouse_origy = 0;
    std::int64_t mouse_time = 0;

    // The control's rectangle: its top-left corner and its size (the area sprite is scaled).
    void setRect(double left, double top, double width, double height);
    double width() const;
    double height() const;
    // Stores an item as entry `index` of `items`, growing the list as needed.
    void storeItem(std::size_t index, EntityId item);

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onPointerPressed() override;
    void onPointerHeld() override;
    void onPointerReleased() override;
    void onPointerLeft() override;
    void onStep() override;
    void onUserEvent(int n) override;
    void onDraw(DrawContext& dc) override;

  private:
    void layout();
    void startGesture();
    void drag();
    void endGesture();
    void tap(double px, double py);
    void flickStep(double dt);
    void rubberBandStep(double dt);
    void forcedEndStep();
    void positionItems();
    int columns() const;
};

}  // namespace tessera
