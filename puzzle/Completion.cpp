/*
 * Decides whether a level is solved and takes the player from there to the next level or back to
 * the level selection. OnLevelCompleted closes input, arms one LevelController timer for what
 * comes next and records the progress. The completed panel removes the silhouette, slides the
 * squares and masks down to make room for the number and sign, then fades out into GoToNextLevel.
 * GameRoom_Close is the other way out, also used when no next level can be read. Flags and timers
 * on the controller keep a sequence from being started twice.
 */
#include "puzzle/Completion.hpp"

#include <algorithm>

#include "content/Content.hpp"
#include "core/PlaySound.hpp"
#include "monetisation/Ads.hpp"
#include "monetisation/Analytics.hpp"
#include "monetisation/RateApp.hpp"
#include "puzzle/Block.hpp"
#include "puzzle/Board.hpp"
#include "puzzle/Dragging.hpp"
#include "puzzle/LevelController.hpp"
#include "puzzle/WhereAmI.hpp"
#include "runtime/FieldWriter.hpp"
#include "save/Progress.hpp"
#include "ui/Fades.hpp"

namespace tessera {

namespace {

constexpr Color kWorld0NumberColor{59, 202, 194};

void SendLevelCompleted(Game& game) {
    Analytics_SendEvent(game, "GameProgress", "LevelCompleted");
}

// Squares and masks slide straight down by the panel's distance.
template <class Part>
void SlideDown(Runtime& rt, double distance, double step) {
    for (Part* p : rt.all<Part>()) {
        // -1 marks a part that has no target yet. Its first step just fixes the target from where
        // it stands, and movement begins with the next one. From 300 with distance 200 and step 60
        // it goes 360, 420, 480, then 500, where min stops it.
        if (p->levelCompletedAnimationTargetY == -1) {
            p->levelCompletedAnimationTargetY = p->y + distance;
        } else if (p->y < p->levelCompletedAnimationTargetY) {
            p->y = std::min(p->y + step, p->levelCompletedAnimationTargetY);
        }
    }
}

}  // namespace

// Works from the squares: a single one off the silhouette settles the answer as 0. Ids that no
// longer resolve are passed over, and an empty list of blocks gives 1.
int IsLevelCompleted(Game& game) {
    for (EntityId id : game.g.blocksOnBoard) {
        const Block* block = game.rt.get<Block>(id);
        if (block == nullptr) {
            continue;
        }
        for (EntityId sid : block->squares) {
            const BlockSquare* s = game.rt.get<BlockSquare>(sid);
            if (s != nullptr && IsSquareOnSolutionTile(game, *s) == 0) {
                return 0;
            }
        }
    }
    return 1;
}

void OnLevelCompleted(Game& game) {
    LevelController* controller = game.rt.first<LevelController>();
    if (controller == nullptr || controller->levelCompleted == 1) {
        return;  // the sequence runs once per level
    }
    // Set before the other steps, so a further call during the sequence returns at the check
    // above.
    controller->levelCompleted = 1;
    SendLevelCompleted(game);
    game.g.steeringEnabled = 0;
    PlaySound(game, Sound::LevelSolved);
    // One of the three timers is armed, with the rate request ahead of the ad and the plain panel
    // last. The permissions are asked before the progress is recorded below, so they see the state
    // from before this completion.
    if (PermissionToShowRateAppPanel(game) == 1) {
        controller->setTimer(LevelController::kOpenRateAppPanel, 1);
    } else if (PermissionToShowInterstitialAd(game) == 1) {
        controller->setTimer(LevelController::kShowInterstitial, 1);
    } else {
        controller->setTimer(LevelController::kOpenCompletedPanel, 1);
    }
    GameProgress_OnCurrentLevelCompleted(game);
    BannerAds_Animate(game, 1);
}

void ShowLevelCompletedPanel(Game& game) {
    game.rt.create<LevelCompletedPanelController>(0, 0);
}

void GoToNextLevel(Game& game) {
    Globals& g = game.g;
    // Reading the next level is the test for its existence, which requires level ids without gaps.
    // currentLevelId changes only after the test succeeds, so on closing it still names the level
    // just played.
    if (!GetLevelTransferObj(game, g.currentWorldId, g.currentLevelId + 1)) {
        GameRoom_Close(game);
        return;
    }
    g.currentLevelId += 1;
    game.rt.restartScreen();
}

void GameRoom_Close(Game& game) {
    LevelController* controller = game.rt.first<LevelController>();
    // The leave fade needs a LevelController to run on, so without one the call does nothing; it
    // also does nothing when timer 7 is not at -1.
    if (controller == nullptr || controller->timer(7) != -1) {
        return;
    }
    Globals& g = game.g;
    g.levelSelectionRoomWentFromGameRoom = 1;
    g.currentLevelColor.reset();
    // The level's lists are kept until the screen ends: the blocks can still be moved during
    // the leave fade, and every reader must find what it expects.
    BannerAds_ResetPos(game);
    StartLeaveFade<LeaveGameRoomAnimation>(*controller, LevelController::kLeave);
}

// --- the level-completed panel ------------------------------------------------------------------

void LevelCompletedPanelController::describe(FieldWriter& w) const {
    w.field("LevelNumberTranslation", LevelNumberTranslation);
    w.field("LevelCompletedSignTranslation", LevelCompletedSignTranslation);
    w.field("BlocksTranslationDistance", BlocksTranslationDistance);
    w.field("BlocksTranslationSpeed", BlocksTranslationSpeed);
    w.field("TimeToStartNextLevel", TimeToStartNextLevel);
    w.field("playBlocksTranslationAnimation", playBlocksTranslationAnimation);
}

void LevelCompletedPanelController::onCreate() {
    // Must be known before the number and sign are placed, because they are put where the blocks
    // will end up. A view 1000 high gives a slide of 280.
    BlocksTranslationDistance = rt().view(0).height() * 0.28;
    // A block still held is put down first, while the silhouette it lies on still exists.
    if (g().selectedBlock != kNoEntity) {
        OnBlockReleased(game());
    }
    // Runs before the slide starts, as it measures the squares at rest and adds the distance
    // itself.
    userEvent(kPlaceNumberAndSign);
    for (SolutionTile* tile : rt().all<SolutionTile>()) {
        tile->destroy();
    }
    playBlocksTranslationAnimation = 1;
    setTimerSeconds(kLeave, TimeToStartNextLevel);
}

void LevelCompletedPanelController::onUserEvent(int n) {
    if (n == kPlaceNumberAndSign) {
        SendLevelCompleted(game());
        placeNumberAndSign();
    }
}

// Square positions are centres, so half a square is added at either end to reach the outer edges.
// With centres from 600 to 800, a square 50 high and a slide of 280, the number is placed from 855
// and the sign from 1105, each shifted by its own translation.
void LevelCompletedPanelController::placeNumberAndSign() {
    double smallest = 10000;
    double largest = -1;
    for (const BlockSquare* s : rt().all<BlockSquare>()) {
        smallest = std::min(smallest, s->y);
        largest = std::max(largest, s->y);
    }
    const SpriteInfo* square = rt().assets().sprite(art().blockSquare);
    double half = square != nullptr ? square->height / 2.0 : 20;
    double top = smallest - half;
    double bottom = largest + half;
    double centre = rt().view(0).width() / 2;
    rt().create<LevelCompletedNumber>(centre,
                                      top + BlocksTranslationDistance + LevelNumberTranslation);
    double signY = bottom + BlocksTranslationDistance + LevelCompletedSignTranslation;
    rt().create<LevelCompletedSign>(centre, signY);
    PlaceLevelCompletedName(game(), signY);
}

void LevelCompletedPanelController::onStep() {
    if (playBlocksTranslationAnimation != 1) {
        return;
    }
    // Scaling by the frame time keeps the slide's pace independent of the frame rate.
    double step = BlocksTranslationSpeed * rt().frameTime();
    SlideDown<BlockSquare>(rt(), BlocksTranslationDistance, step);
    SlideDown<BlockSquareMask>(rt(), BlocksTranslationDistance, step);
}

// Leaving takes two stages: kLeave starts the fade, which is handed kNextLevel, and that timer
// then changes the level.
void LevelCompletedPanelController::onTimer(int n) {
    if (n == kLeave) {
        StartLeaveFade<LeaveGameRoomAnimation>(*this, kNextLevel);
    } else if (n == kNextLevel) {
        GoToNextLevel(game());
    }
}

// --- number and sign
// ------------------------------------------------------------------------------

void LevelCompletedNumber::describe(FieldWriter& w) const {
    w.field("color", color);
    w.field("targetYPos", targetYPos);
}

void LevelCompletedNumber::onCreate() {
    depth = -10;
    color = g().currentWorldId == 0 ? kWorld0NumberColor : kWhite;
    startSliding(true);
}

void LevelCompletedNumber::onDraw(DrawContext& dc) {
    // Level ids count from zero, so id 0 is shown as 1.
    DrawCentredText(dc, art().levelCompletedNumberFont, color, alpha, x, y,
                    std::to_string(g().currentLevelId + 1), VAlign::Bottom);
}

void LevelCompletedSign::describe(FieldWriter& w) const {
    w.field("targetYPos", targetYPos);
}

void LevelCompletedSign::onCreate() {
    depth = -10;
    // World 0 has a frame of its own and the other worlds share frame 1; the zero frame speed
    // holds the chosen one.
    frameIndex = g().currentWorldId == 0 ? 0 : 1;
    frameSpeed = 0;
    startSliding(false);
}

}  // namespace tessera
