/*
 * Builds the level selection screen for the current world and leads out of it. The controller's
 * creation sizes the room, fills a grid with one panel per loaded level, runs the grid's layout
 * and then starts an entry animation. The grid passes a tap to a panel as a user event; the panel
 * notes the level in the globals and waits on its own timer before it starts a leave fade with one
 * of the controller's timer numbers. The back key and the back button start the same fade with the
 * other number.
 */
#include "menus/LevelSelection.hpp"

#include "content/Content.hpp"
#include "core/PlaySound.hpp"
#include "core/RoomDimensions.hpp"
#include "core/Screens.hpp"
#include "menus/GridView.hpp"
#include "runtime/FieldWriter.hpp"
#include "save/Progress.hpp"
#include "ui/Fades.hpp"
#include "ui/MenuDepths.hpp"

namespace tessera {

namespace {

constexpr double kBackButtonBand = 90;
// The view in which the level panels draw.
constexpr int kListView = 1;

// The record goes in before the fill-in event, because that event copies the level and world
// numbers out of it and does nothing when it is empty.
LevelPanel& CreateLevelPanel(Game& game, const LevelTransfer& level) {
    LevelPanel& panel = game.rt.create<LevelPanel>(0, 0);
    panel.levelTransferObj = level;
    const LevelProgressTransfer* progress =
        GameProgress_GetLevel(game, level.worldId, level.levelId);
    if (progress == nullptr) {
        game.logOnce("Level selection: no progress for level " + std::to_string(level.worldId) +
                     ":" + std::to_string(level.levelId) + "; it is shown locked");
    }
    panel.levelState = progress != nullptr ? progress->state : kLocked;
    panel.userEvent(kGridItemFillIn);
    panel.visible = false;
    return panel;
}

}  // namespace

// --- controller ---------------------------------------------------------------------------------

void LevelSelectionRoomController::onCreate() {
    backButtonPressed = 1;
    CreateLevelSelectionRoom(game());
    Globals& gl = g();
    // Reading the flag clears it, so a later entry gets the plain animation unless the flag is set
    // again. In world 0 it is cleared too, but the plain animation plays.
    if (gl.levelSelectionRoomWentFromGameRoom == 1) {
        gl.levelSelectionRoomWentFromGameRoom = 0;
        if (gl.currentWorldId != 0) {
            rt().create<EnterLevelSelectionFromGameRoomAnimation>(0, 0);
            return;
        }
    }
    rt().create<EnterRoomAnimation>(0, 0);
}

void LevelSelectionRoomController::onTimer(int n) {
    if (n == kGoToGame) {
        rt().gotoScreen(kGameScreen);
    } else if (n == kGoToWorldSelection) {
        rt().gotoScreen(kWorldSelectionScreen);
    }
}

void LevelSelectionRoomController::onBackKey() {
    StartLeaveFade<LeaveRoomAnimation>(*this, kGoToWorldSelection);
}

void LevelSelectionRoomController::describe(FieldWriter& w) const {
    w.field("backButtonPressed", backButtonPressed);
}

double LevelSelectionBand(const Game& game) {
    return game.g.ShowBackButton == 1 ? kBackButtonBand : 0;
}

void CreateLevelSelectionRoom(Game& game) {
    Runtime& rt = game.rt;
    Globals& g = game.g;
    ComputeRoomDimensions(game, g.DisplayWidth, g.DisplayHeight);
    double band = LevelSelectionBand(game);
    double w = rt.view(0).width();
    double h = rt.view(0).height();
    // Both rectangles are equal, so this view neither shifts nor scales: a panel appears where its
    // room position says, and what lies above the band is clipped.
    rt.view(kListView) = View{true, Rect{0, band, w, h}, Rect{0, band, w, h}};

    ui_GridView& grid = rt.create<ui_GridView>(0, 0);
    grid.depth = kGridDepth;
    // In a view 800 high with the back button shown, the band takes 90 and the grid gets the
    // remaining 710; without the button the grid fills the view.
    grid.setRect(0, band, w, h - band);
    const SpriteInfo* panel = rt.assets().sprite(game.art.levelPanel);
    grid.columnsNumber = 4;
    grid.rowHeight = panel != nullptr ? panel->height : 0;
    grid.columnWidth = panel != nullptr ? panel->width : 0;
    grid.rowsMargin = g.LevelSelectionRoomRowsMargin;
    grid.columnsMargin = 0;

    std::vector<LevelTransfer> levels = LoadLevels(game, g.currentWorldId);
    // For the states solved, unlocked, unlocked only the second panel gets the mark, since this
    // flag blocks later matches.
    bool nextMarked = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelPanel& panel = CreateLevelPanel(game, levels[i]);
        if (!nextMarked && panel.levelState == kUnlocked) {
            panel.isNextToPlay = 1;
            nextMarked = true;
        }
        grid.storeItem(i, panel.id());
    }
    grid.userEvent(ui_GridView::kLayout);
    if (g.ShowBackButton == 1) {
        rt.create<LevelSelectionRoom_BackButton>(g.BackButton_PosX, g.BackButton_PosY);
    }
}

// --- level panel --------------------------------------------------------------------------------

void LevelPanel::onCreate() {
    depth = kPanelDepth;
    // The frame selects the world's picture, so it must not advance by itself.
    frameSpeed = 0;
    LevelId_YTranslation = 37;
    LevelCompletedSymbol_XTranslation = 26;
    LevelCompletedSymbol_YTranslation = 62;
}

void LevelPanel::onUserEvent(int n) {
    if (n == kGridItemFillIn && levelTransferObj) {
        levelId = levelTransferObj->levelId;
        frameIndex = levelTransferObj->worldId;
    } else if (n == kGridItemTapped && clicked == 0 && levelState != kLocked) {
        clicked = 1;
        PlaySound(game(), Sound::LevelPanelTapped);
        g().currentLevelId = levelTransferObj ? levelTransferObj->levelId : levelId;
        setTimerSeconds(kLeave, g().World_Level_panelClickReactionDelay);
    }
}

void LevelPanel::onTimer(int n) {
    if (n != kLeave) {
        return;
    }
    if (auto* controller = rt().first<LevelSelectionRoomController>()) {
        StartLeaveFade<LeaveRoomAnimation>(*controller, LevelSelectionRoomController::kGoToGame);
    }
}

void LevelPanel::onDraw(DrawContext& dc) {
    if (dc.viewIndex() != kListView) {
        return;
    }
    // Draw order is stacking order: the next mark lies behind the panel, the pressed overlay
    // covers the number or padlock, and the solved mark comes out on top.
    if (isNextToPlay == 1) {
        dc.drawSprite(art().levelNextMark, 0, x, y);
    }
    dc.drawSprite(sprite, currentFrame(), x, y);
    if (levelState == kLocked) {
        dc.drawSprite(art().levelPadlock, 0, x, y);
    } else {
        dc.setColor(kWhite);
        dc.setFont(art().levelPanelFont);
        dc.setHAlign(HAlign::Center);
        dc.setVAlign(VAlign::Middle);
        // Ids count from 0, the shown numbers from 1. A panel at (100, 200) with id 4 prints 5 at
        // (100, 237), and its solved mark goes to (126, 262).
        dc.drawText(x, y + LevelId_YTranslation, std::to_string(levelId + 1));
        dc.setHAlign(HAlign::Left);
        dc.setVAlign(VAlign::Top);
    }
    if (clicked == 1) {
        dc.drawSprite(art().levelPanelClicked, 0, x, y);
    }
    if (levelState == kSolved) {
        dc.drawSprite(art().levelSolvedMark, g().currentWorldId,
                      x + LevelCompletedSymbol_XTranslation, y + LevelCompletedSymbol_YTranslation);
    }
}

void LevelPanel::describe(FieldWriter& w) const {
    w.field("LevelId_YTranslation", LevelId_YTranslation);
    w.field("LevelCompletedSymbol_XTranslation", LevelCompletedSymbol_XTranslation);
    w.field("LevelCompletedSymbol_YTranslation", LevelCompletedSymbol_YTranslation);
    w.field("levelState", levelState);
    w.field("levelId", levelId);
    w.field("clicked", clicked);
    w.field("isNextToPlay", isNextToPlay);
}

// --- back button --------------------------------------------------------------------------------

void LevelSelectionRoom_BackButton::onClick() {
    if (auto* controller = rt().first<LevelSelectionRoomController>()) {
        StartLeaveFade<LeaveRoomAnimation>(*controller,
                                           LevelSelectionRoomController::kGoToWorldSelection);
    }
}

}  // namespace tessera
