/*
 * Lays out items in a grid that scrolls vertically by drag and flick, springs back past its ends
 * and passes taps to its items. The layout turns the item count and the row and column sizes into
 * scroll limits and column positions, and must run before anything is placed. Pointer events and
 * the frame step then only change drawy, the shared scroll offset: 0 shows the top, and it falls
 * to bottomline at the end. Drawing places the items from it.
 */
#include "menus/GridView.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// A gesture that ends closer than this to where it started, vertically, is a tap.
constexpr double kTapDistance = 15;

}  // namespace

// --- ui_defaults --------------------------------------------------------------------------------

void ui_defaults::onCreate() {
    uiMouseHandle = 1;
}

void ui_defaults::describe(FieldWriter& w) const {
    w.field("uiMouseHandle", uiMouseHandle);
}

// --- ui_GridView: set-up ------------------------------------------------------------------------

void ui_GridView::onCreate() {
    ui_defaults::onCreate();
    frameSpeed = 0;
    // The list starts with one empty slot, so a layout before the first storeItem counts one item.
    items.assign(1, kNoEntity);
    itemsNumber = 0;
    columnsNumber = 0;
    rowsNumber = 0;
    rowHeight = columnWidth = 0;
    rowsMargin = columnsMargin = 0;
    columnsPositions.clear();
    redundantVisibleRowsNumber = 1;
    topMargin = bottomMargin = 0;
    acceleratedFlickMinimalTime = 500;
    scrollSpeed = 7.5;
    scrollDecceleration = 0.9;
    rubberBandingDecceleration = 5;
    drawy = bottomline = 0;
    noscroll = 0;
    flicked = 0;
    rubberbanding = 0;
    bandstep = 0;
    mouse_move = 0;
    mouse_pressedy = mouse_origy = 0;
    mouse_time = 0;
}

// The size is kept as a scale of the sprite. Without a sprite a 1 x 1 one is assumed, here as in
// width() and height(), so the size set is the size read back.
void ui_GridView::setRect(double left, double top, double w, double h) {
    x = left;
    y = top;
    const SpriteInfo* info = spriteInfo();
    double sw = info != nullptr && info->width > 0 ? info->width : 1;
    double sh = info != nullptr && info->height > 0 ? info->height : 1;
    xscale = w / sw;
    yscale = h / sh;
}

double ui_GridView::width() const {
    const SpriteInfo* info = spriteInfo();
    return (info != nullptr ? info->width : 1) * xscale;
}

double ui_GridView::height() const {
    const SpriteInfo* info = spriteInfo();
    return (info != nullptr ? info->height : 1) * yscale;
}

// Items may be stored in any order: skipped slots hold kNoEntity, and they still count as items
// and take a cell in the layout.
void ui_GridView::storeItem(std::size_t index, EntityId item) {
    if (items.size() <= index) {
        items.resize(index + 1, kNoEntity);
    }
    items[index] = item;
}

// At least 1, because the layout and the placement divide by it.
int ui_GridView::columns() const {
    return std::max(columnsNumber, 1);
}

void ui_GridView::onUserEvent(int n) {
    if (n == kEndGesture) {
        endGesture();
    } else if (n == kLayout) {
        layout();
    }
}

// Run it again after a change to the items, the sizes or the margins, since the steps use the
// stored results. The scroll offset is kept.
void ui_GridView::layout() {
    int cols = columns();
    itemsNumber = static_cast<int>(items.size());
    // Rounds up, so a part-filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    rowsNumber = (itemsNumber + cols - 1) / cols;
    double h = height();
    // A height of 300 with 5 rows of 80 and margins of 10 gives 300 - 440 = -140, the lowest
    // resting drawy. Zero or more means that everything fits.
    bottomline = h - (rowsNumber * rowHeight + (rowsNumber - 1) * rowsMargin);
    noscroll = bottomline >= 0 ? 1 : 0;
    double block = cols * columnWidth + (cols - 1) * columnsMargin;
    columnsPositions.clear();
    for (int c = 0; c < cols; ++c) {
        // Column centres, measured from the control's left edge, with the block of columns
        // centred. A width of 480 with 3 columns of 100 and margins of 20 gives 120, 240 and 360.
        columnsPositions.push_back((width() - block) / 2 + c * (columnWidth + columnsMargin) +
                                   columnWidth / 2);
    }
    // Both limits apply to a row's offset from the control's top. With a height of 300, rows of 80
    // and 1 redundant row they are -80 and 300.
    topMargin = -redundantVisibleRowsNumber * rowHeight;
    bottomMargin = h - rowHeight + redundantVisibleRowsNumber * rowHeight;
    positionItems();
}

// --- gestures -----------------------------------------------------------------------------------

void ui_GridView::onPointerPressed() {
    if (uiMouseHandle == 1) {
        startGesture();
    }
}

void ui_GridView::onPointerHeld() {
    if (uiMouseHandle == 1) {
        drag();
    }
}

void ui_GridView::onPointerReleased() {
    if (uiMouseHandle == 1) {
        endGesture();
    }
}

void ui_GridView::onPointerLeft() {
    if (uiMouseHandle == 1) {
        endGesture();
    }
}

void ui_GridView::startGesture() {
    // A second press during a gesture must not move its origin or restart its clock.
    if (mouse_move == 1) {
        return;
    }
    // mouse_pressedy follows the pointer during a drag, while mouse_origy stays for the tap and
    // direction tests.
    mouse_pressedy = mouse_origy = rt().input().y;
    mouse_move = 1;
    flicked = 0;  // a running flick stops at once
    mouse_time = rt().clockMicros();
}

void ui_GridView::drag() {
    if (mouse_move == 1 && noscroll == 0) {
        double py = rt().input().y;
        drawy += py - mouse_pressedy;
        mouse_pressedy = py;
    }
}

void ui_GridView::endGesture() {
    // A release or a leave after the gesture was already over (a forced end) neither taps nor
    // flicks: the gesture ended where the content stopped following the pointer.
    bool inProgress = mouse_move == 1;
    mouse_move = 0;
    // A press can interrupt a rubber band and leave this flag set. If it stayed set after a drag
    // back into range, flickStep would ignore the new flick.
    rubberbanding = 0;
    if (!inProgress) {
        return;
    }
    double px = rt().input().x;
    double py = rt().input().y;
    if (std::abs(py - mouse_origy) < kTapDistance) {
        tap(px, py);
        return;
    }
    if (noscroll == 1) {
        return;
    }
    double ms = static_cast<double>(rt().clockMicros() - mouse_time) / 1000;
    // The flick's strength comes from the gesture's duration, not its length: 200 ms gives 500 -
    // 200 = 300. A slower gesture keeps the 0 set at its start.
    if (ms < acceleratedFlickMinimalTime) {
        flicked = acceleratedFlickMinimalTime - ms;
    }
    if (py < mouse_origy) {
        flicked = -flicked;
    }
}

// Only what the player sees takes a tap: a point inside the control (a gesture may end above
// it, over the part of a row scrolled out of sight) on an item that is shown.
void ui_GridView::tap(double px, double py) {
    if (!containsPoint(px, py)) {
        return;
    }
    for (EntityId id : items) {
        Entity* item = rt().find(id);
        if (item != nullptr && item->visible && item->containsPoint(px, py)) {
            item->userEvent(kGridItemTapped);
            // Where items overlap, the first in the list takes the tap.
            return;
        }
    }
}

// --- every frame --------------------------------------------------------------------------------

void ui_GridView::onStep() {
    double dt = rt().frameTime();
    // The flick moves first, so that the rubber band sees an overshoot in the same step.
    flickStep(dt);
    rubberBandStep(dt);
    forcedEndStep();
}

void ui_GridView::flickStep(double dt) {
    if (flicked != 0 && rubberbanding == 0) {
        // The decay applies once per step; only the movement scales with dt.
        flicked *= scrollDecceleration;
        drawy += flicked * scrollSpeed * dt;
    }
}

void ui_GridView::rubberBandStep(double dt) {
    // While the pointer is down the content may stay past an edge.
    if (mouse_move == 1) {
        return;
    }
    if (drawy > 0) {
        rubberbanding = 1;
        // Takes back a share of the overshoot: at 40 with a factor of 5 and a dt of 0.02 it moves
        // 4. A step that covers it all lands exactly on the edge and ends the flick too.
        bandstep = drawy * rubberBandingDecceleration * dt;
        drawy -= bandstep;
        if (drawy <= 0) {
            drawy = 0;
            rubberbanding = 0;
            flicked = 0;
        }
    } else if (drawy < bottomline && noscroll == 0) {
        // Not done when everything fits: bottomline is then 0 or more, and content resting at 0
        // would be pulled down to it.
        rubberbanding = 1;
        bandstep = (bottomline - drawy) * rubberBandingDecceleration * dt;
        drawy += bandstep;
        if (drawy >= bottomline) {
            drawy = bottomline;
            rubberbanding = 0;
            flicked = 0;
        }
    }
}

void ui_GridView::forcedEndStep() {
    if (mouse_move != 1) {
        return;
    }
    // With a height of 300 and a bottomline of -140, a drag that takes drawy above 100 or below
    // -240 ends here, and the rubber band can start on the next step.
    double third = std::floor(height() / 3);
    if (drawy < bottomline - third || drawy > third) {
        userEvent(kEndGesture);
    }
}

void ui_GridView::onDraw(DrawContext&) {
    positionItems();
}

// Places the items row by row, left to right, from the scroll offset. Rows more than the
// redundant rows beyond the control's edges are hidden; hidden items are still placed where
// their row lies, so that a tap never reaches an item somewhere it is not.
void ui_GridView::positionItems() {
    if (columnsPositions.empty()) {
        return;  // no layout yet
    }
    int cols = columns();
    double r = drawy;
    bool beyond = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Entity* item = rt().find(items[i])) {
            std::size_t column = i % static_cast<std::size_t>(cols);
            // The clamp covers a columnsNumber raised since the last layout, when there are fewer
            // positions than columns.
            item->x = x + columnsPositions[std::min(column, columnsPositions.size() - 1)];
            item->y = y + r;
            item->visible = !beyond && r >= topMargin;
        }
        // The offset moves on only after a row's last column, so the whole row shares one y.
        if ((i + 1) % static_cast<std::size_t>(cols) == 0) {
            r += rowHeight + rowsMargin;
        }
        if (r > bottomMargin) {
            beyond = true;
        }
    }
}

void ui_GridView::describe(FieldWriter& w) const {
    // The base's field comes first in the dump, ahead of the grid's own.
    ui_defaults::describe(w);
    w.field("items", items);
    w.field("itemsNumber", itemsNumber);
    w.field("columnsNumber", columnsNumber);
    w.field("rowsNumber", rowsNumber);
    w.field("rowHeight", rowHeight);
    w.field("columnWidth", columnWidth);
    w.field("rowsMargin", rowsMargin);
    w.field("columnsMargin", columnsMargin);
    w.field("columnsPositions", columnsPositions);
    w.field("redundantVisibleRowsNumber", redundantVisibleRowsNumber);
    w.field("topMargin", topMargin);
    w.field("bottomMargin", bottomMargin);
    w.field("acceleratedFlickMinimalTime", acceleratedFlickMinimalTime);
    w.field("scrollSpeed", scrollSpeed);
    w.field("scrollDecceleration", scrollDecceleration);
    w.field("rubberBandingDecceleration", rubberBandingDecceleration);
    w.field("drawy", drawy);
    w.field("bottomline", bottomline);
    w.field("noscroll", noscroll);
    w.field("flicked", flicked);
    w.field("rubberbanding", rubberbanding);
    w.field("bandstep", bandstep);
    w.field("mouse_move", mouse_move);
    w.field("mouse_pressedy", mouse_pressedy);
    w.field("mouse_origy", mouse_origy);
    w.field("mouse_time", static_cast<long long>(mouse_time));
}

}  // namespace tessera
