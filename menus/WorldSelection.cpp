/*
 * Builds the screen where the player picks a world and carries that choice towards the next
 * screen. When the controller is created it fills a one-column grid with a panel per loaded world,
 * and each panel takes its state, counts, hint and new mark from the progress tree once, while it
 * is being built. A tap arrives from the grid as a user event, stores currentWorldId and starts a
 * short delay, after which the panel starts the leave fade on the controller. The timer number
 * handed to that fade decides which screen the controller goes to, and the back key and back
 * button use the same path. The list of worlds already seen open lives in the globals, so it
 * outlasts the panels.
 */
#include "menus/WorldSelection.hpp"

#include <algorithm>

#include "content/Content.hpp"
#include "core/PlaySound.hpp"
#include "core/RoomDimensions.hpp"
#include "core/Screens.hpp"
#include "menus/Background.hpp"
#include "menus/GridView.hpp"
#include "runtime/FieldWriter.hpp"
#include "ui/Fades.hpp"
#include "ui/MenuDepths.hpp"

namespace tessera {

namespace {

constexpr Color kLockedInk{70, 88, 104};

// The progress record of a world, shared with the progress tree so that it outlives a reload.
WorldProgressRef FindWorldProgress(Game& game, int worldId) {
    // The lookup gives a plain pointer, so the list is searched for the reference that holds the
    // same object. Returning that reference shares the existing record instead of setting up a
    // second owner.
    const WorldProgressTransfer* found = GameProgress_GetWorld(game, worldId);
    if (found == nullptr || game.g.gameProgress == nullptr) {
        return nullptr;
    }
    for (const WorldProgressRef& w : game.g.gameProgress->worldsProgress) {
        if (w.get() == found) {
            return w;
        }
    }
    return nullptr;
}

int SpriteHeight(const Runtime& rt, SpriteId s) {
    // A sprite without info measures 0, so the grid still gets a number for its cells.
    const SpriteInfo* info = rt.assets().sprite(s);
    return info != nullptr ? info->height : 0;
}

int SpriteWidth(const Runtime& rt, SpriteId s) {
    const SpriteInfo* info = rt.assets().sprite(s);
    return info != nullptr ? info->width : 0;
}

// "solve N more NAME levels" for a locked world: what is left to solve in the world before it.
std::string UnlockHint(Game& game, int worldId) {
    const Globals& g = game.g;
    const WorldProgressTransfer* previous = GameProgress_GetWorld(game, worldId - 1);
    // Without a record or a name for the world before, no sentence can be formed and the card's
    // second line stays empty.
    if (previous == nullptr || worldId - 1 >= static_cast<int>(g.WorldsNames.size())) {
        return "";
    }
    int levels = static_cast<int>(previous->levelsProgress.size());
    // The allowance is how many levels may stay unsolved. With 20 levels, an allowance of 5 and 12
    // solved, 20 - 5 - 12 leaves 3 more to solve; with 15 or more solved the result is 0 or less
    // and there is no hint.
    int needed = levels - g.MaxNotResolvedLevelsNumberToUnlockNewWorld -
                 GameProgress_GetCompletedLevelsNumber(game, previous);
    if (needed <= 0) {
        return "";
    }
    return "solve " + std::to_string(needed) + " more " +
           g.WorldsNames[static_cast<std::size_t>(worldId - 1)] +
           (needed == 1 ? " level" : " levels");
}

// Marks an open world that the world selection has not shown open before; the first showing
// in a run only records what is open.
void NoteWhetherNew(Game& game, WorldPanel& panel) {
    Globals& g = game.g;
    // A locked world is not recorded, so it still counts as unseen on the first showing after it
    // opens.
    if (panel.worldState == kLocked) {
        return;
    }
    std::vector<int>& seen = g.worldsSeenOpen;
    if (std::find(seen.begin(), seen.end(), panel.worldId) != seen.end()) {
        return;
    }
    // Recording the id right away limits the mark to one showing: the next time the screen is
    // built the id is found and isNew keeps its 0.
    seen.push_back(panel.worldId);
    panel.isNew = g.worldsSeenOpenRecorded;
}

WorldPanel& CreateWorldPanel(Game& game, const WorldTransfer& world) {
    Runtime& rt = game.rt;
    WorldPanel& panel = rt.create<WorldPanel>(rt.view(0).width() / 2, 0);
    panel.worldId = world.worldId;
    const auto& names = game.g.WorldsNames;
    // A world without a name is reported but still gets its panel, with an empty name.
    if (panel.worldId < 0 || panel.worldId >= static_cast<int>(names.size())) {
        rt.messageBox("Brak nazwy (global.WorldsNames) dla swiata o id = " +
                      std::to_string(panel.worldId));
    } else {
        panel.worldName = names[static_cast<std::size_t>(panel.worldId)];
    }
    panel.worldProgress = FindWorldProgress(game, panel.worldId);
    // Without a record the world counts as locked, so taps on it are ignored and its counts stay
    // 0.
    if (panel.worldProgress == nullptr) {
        game.logOnce("World selection: no progress for world " + std::to_string(panel.worldId) +
                     "; it is shown locked");
        panel.worldState = kLocked;
    } else {
        panel.worldState = panel.worldProgress->state;
    }
    if (panel.worldState == kLocked) {
        panel.unlockHint = UnlockHint(game, panel.worldId);
    }
    NoteWhetherNew(game, panel);
    // The fill-in reads worldId and worldProgress, so it must follow both assignments. Sent
    // earlier, it would pick frame -1 and leave the counts at 0.
    panel.userEvent(kGridItemFillIn);
    panel.visible = false;
    return panel;
}

}  // namespace

// --- controller ---------------------------------------------------------------------------------

void WorldSelectionRoomController::onCreate() {
    backButtonPressed = 0;
    CreateWorldSelectionRoom(game());
    rt().create<EnterRoomAnimation>(0, 0);
    // The background controller is optional here; without one the screen is built all the same.
    if (auto* decoration = rt().first<BackgroundAnimationsController>()) {
        decoration->spawnColorfulImages = 0;
        decoration->userEvent(BackgroundAnimationsController::kRecolour);
    }
}

// The timer number carries the destination, so one controller serves each way out: the panels ask
// for kGoToLevelSelection, the back key and back button for kGoToMainMenu.
void WorldSelectionRoomController::onTimer(int n) {
    if (n == kGoToLevelSelection) {
        rt().gotoScreen(kLevelSelectionScreen);
    } else if (n == kGoToMainMenu) {
        rt().gotoScreen(kMainMenuScreen);
    }
}

void WorldSelectionRoomController::onBackKey() {
    StartLeaveFade<LeaveRoomAnimation>(*this, kGoToMainMenu);
}

void WorldSelectionRoomController::describe(FieldWriter& w) const {
    w.field("backButtonPressed", backButtonPressed);
}

void CreateWorldSelectionRoom(Game& game) {
    Runtime& rt = game.rt;
    // The grid's rectangle and the panels' x are taken from view 0, so the dimensions are computed
    // before the view is read.
    ComputeRoomDimensions(game, game.g.DisplayWidth, game.g.DisplayHeight);
    const View& view = rt.view(0);
    ui_GridView& grid = rt.create<ui_GridView>(0, 0);
    grid.depth = kGridDepth;
    grid.setRect(0, 0, view.width(), view.height());
    grid.columnsNumber = 1;
    // A cell has exactly the size of the card sprite and both margins are 0, so neighbouring cards
    // touch.
    grid.rowHeight = SpriteHeight(rt, game.art.worldPanel);
    grid.columnWidth = SpriteWidth(rt, game.art.worldPanel);
    grid.rowsMargin = 0;
    grid.columnsMargin = 0;
    std::vector<WorldTransfer> worlds = LoadWorlds(game);
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        // The grid refers to a panel by entity id, and its index is the position in the loaded
        // list, which need not equal worldId.
        grid.storeItem(i, CreateWorldPanel(game, worlds[i]).id());
    }
    // This has to follow the loop. Set before it, the worlds found open at the first showing would
    // all be marked as new.
    game.g.worldsSeenOpenRecorded = 1;
    // The layout is requested once, after the last panel has been stored, so that it covers them
    // all.
    grid.userEvent(ui_GridView::kLayout);
    if (game.g.ShowBackButton == 1) {
        rt.create<WorldSelectionRoom_BackButton>(game.g.BackButton_PosX, game.g.BackButton_PosY);
    }
}

// --- world panel --------------------------------------------------------------------------------

void WorldPanel::onCreate() {
    depth = kPanelDepth;
    // A speed of 0 holds the frame that the fill-in event selects for this world.
    frameSpeed = 0;
    WorldNamePosY = 120;
    WorldDetailsPosY = 153;
}

void WorldPanel::onUserEvent(int n) {
    if (n == kGridItemFillIn) {
        // The world id doubles as the frame number, so the panel sprite's frames must follow the
        // order of the ids.
        frameIndex = worldId;
        allLevelsNum = 0;
        completedLevelsNum = 0;
        if (worldProgress != nullptr) {
            allLevelsNum = static_cast<int>(worldProgress->levelsProgress.size());
            completedLevelsNum = GameProgress_GetCompletedLevelsNumber(game(), worldProgress.get());
        }
    } else if (n == kGridItemTapped && worldState != kLocked) {
        // The choice is stored at the tap, before the delay and the fade, so it is in place when
        // the screen changes. Setting clicked makes onDraw show the pressed overlay during the
        // delay; with a delay of 0.2 the fade starts 0.2 seconds after the tap.
        g().currentWorldId = worldId;
        clicked = 1;
        PlaySound(game(), Sound::WorldPanelTapped);
        setTimerSeconds(kLeave, g().World_Level_panelClickReactionDelay);
    }
}

void WorldPanel::onTimer(int n) {
    if (n != kLeave) {
        return;
    }
    // The controller is looked up when the timer fires, not kept from creation; if there is none,
    // the panel does nothing.
    if (auto* controller = rt().first<WorldSelectionRoomController>()) {
        StartLeaveFade<LeaveRoomAnimation>(*controller,
                                           WorldSelectionRoomController::kGoToLevelSelection);
    }
}

void WorldPanel::onDraw(DrawContext& dc) {
    int frame = currentFrame();
    dc.drawSprite(sprite, frame, x, y);
    if (worldState == kLocked) {
        // The overlay goes over the card but under the text, so the name and the hint stay
        // readable.
        dc.drawSprite(art().worldPanelLocked, 0, x, y);
        // The name and what opens the world, in dark ink on the locked card's pale band.
        drawCardText(dc, kLockedInk, art().worldHintFont, unlockHint);
    } else {
        drawCardText(dc, kWhite, art().worldDetailsFont,
                     std::to_string(completedLevelsNum) + "/" + std::to_string(allLevelsNum));
    }
    if (clicked == 1) {
        dc.drawSprite(art().worldPanelClicked, 0, x, y);
    }
    // The badge is drawn last, on top of the rest, at an offset from the panel's position: with
    // the default offsets a panel at (200, 300) has its badge at (332, 320).
    if (isNew == 1) {
        dc.drawSprite(art().worldNewBadge, 0, x + NewBadge_XTranslation, y + NewBadge_YTranslation);
    }
}

// The world's name and a second line under it, centred on the card's band in that ink.
void WorldPanel::drawCardText(DrawContext& dc, Color ink, FontId lineFont,
                              const std::string& line) const {
    dc.setColor(ink);
    dc.setHAlign(HAlign::Center);
    dc.setVAlign(VAlign::Middle);
    dc.setFont(art().worldNameFont);
    // With centred alignment x is the middle of the text. For a panel at y 300 the default offsets
    // put the name at 420 and the second line at 453.
    dc.drawText(x, y + WorldNamePosY, worldName);
    dc.setFont(lineFont);
    dc.drawText(x, y + WorldDetailsPosY, line);
    // Alignment and colour are put back because later drawing uses the same context. The font is
    // left as lineFont, so code that draws text afterwards has to choose its own.
    dc.setHAlign(HAlign::Left);
    dc.setVAlign(VAlign::Top);
    dc.setColor(kWhite);
}

void WorldPanel::describe(FieldWriter& w) const {
    w.field("WorldNamePosY", WorldNamePosY);
    w.field("WorldDetailsPosY", WorldDetailsPosY);
    w.field("worldId", worldId);
    w.field("worldName", worldName);
    w.field("worldState", worldState);
    // The record is described by its world id, with -1 standing for no record.
    w.field("worldProgress", worldProgress != nullptr ? worldProgress->worldId : -1);
    w.field("completedLevelsNum", completedLevelsNum);
    w.field("allLevelsNum", allLevelsNum);
    w.field("clicked", clicked);
    w.field("unlockHint", unlockHint);
    w.field("isNew", isNew);
}

// --- back button --------------------------------------------------------------------------------

void WorldSelectionRoom_BackButton::onCreate() {
    depth = kButtonDepth;
    frameIndex = 0;
    frameSpeed = 0;
}

void WorldSelectionRoom_BackButton::onClick() {
    if (auto* controller = rt().first<WorldSelectionRoomController>()) {
        StartLeaveFade<LeaveRoomAnimation>(*controller,
                                           WorldSelectionRoomController::kGoToMainMenu);
    }
}

}  // namespace tessera
