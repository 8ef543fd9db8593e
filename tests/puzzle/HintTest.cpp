/*
 * Plays real levels through scripted keys, drags and taps, and checks hints, resets and the two
 * buttons that trigger them. A hint or reset changes a block's tile position and flags first and
 * its pixel position over the following frames, so the tests look once shortly after the key and
 * again after a full flight. Sounds and log lines are counted in the journal, which keeps growing
 * for the life of a game. The last test leaves the play aside and compares the buttons' areas with
 * the board, the back button and the ad banner on many displays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Services.hpp"
#include "puzzle/Completion.hpp"
#include "puzzle/GameButtons.hpp"
#include "puzzle/Hint.hpp"
#include "puzzle/LevelController.hpp"
#include "runtime/LocalAdService.hpp"
#include "tests/puzzle/PuzzleHarness.hpp"
#include "tools/lib/CheckedDisplays.hpp"

namespace tessera {
namespace {

using testing::PuzzleGame;
using testing::TestGame;

// Level 0:0 of the fixtures: a 4 x 2 silhouette at columns 3-6, rows 0-1 of a 10 x 16 board,
// and two 2 x 2 blocks laid out with their origins at columns 0 and 3 of row 14. Their only
// places are columns 3 and 5 of row 0.

// A hint's flight from the blocks area to the silhouette takes well under this.
constexpr const char* kFlight = "wait 40\n";

// A block's tile position as one value, so that a single EXPECT_EQ covers both coordinates.
struct Cell {
    int x, y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

Cell At(Block& b) {
    return Cell{b.tilePosX, b.tilePosY};
}

// A block is at rest when it neither flies home, nor flies to a hint, nor is held by the finger.
bool AtRest(Block& b) {
    return b.isMovingToStartPos == 0 && b.isMovingToHintPos == 0 && b.isSelected == 0;
}

// If the file was not written, this gives an empty string, and a search in it fails like one for a
// missing entry.
std::string SavedProgress(PuzzleGame& p) {
    std::ifstream in(p.t.saves.path() / "game_progress_new.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Needs a live LevelController, so call it only while the level is still open.
bool Solved(PuzzleGame& p) {
    return p.rt().first<LevelController>()->levelCompleted == 1;
}

TEST(Hint, TwoHintsSolveAFreshLevelAndItCountsAsSolved) {
    PuzzleGame p(0, 0);
    ASSERT_EQ(p.script(std::string("key H\n") + kFlight), "");
    // The parentheses around Cell{3, 0} are needed: without them the macro would take its comma as
    // the start of another argument.
    EXPECT_EQ(At(p.block(0)), (Cell{3, 0})) << "the first block at rest goes to its place";
    EXPECT_TRUE(AtRest(p.block(0)));
    EXPECT_EQ(p.block(0).x, p.cellX(3));
    EXPECT_EQ(p.block(0).depth, 5) << "it lands at the resting depth";
    EXPECT_EQ(At(p.block(1)), (Cell{3, 14})) << "the other one stays home";
    EXPECT_EQ(p.count(p.sounds(), "4"), 1) << "it lands with the block-placed sound";
    EXPECT_EQ(p.count(p.log(), "Hint: block " + std::to_string(p.block(0).id()) + " goes to 3, 0"),
              1);
    EXPECT_FALSE(Solved(p));
    // The hint key works in either case: the first press was an upper case H, this one is lower
    // case.
    ASSERT_EQ(p.script(std::string("key h\n") + kFlight), "");
    EXPECT_EQ(At(p.block(1)), (Cell{5, 0}));
    ASSERT_EQ(p.script("wait 60\n"), "") << "the stripe closes, then the level is solved";
    EXPECT_TRUE(Solved(p));
    EXPECT_EQ(p.count(p.sounds(), "5"), 1) << "the level-solved sound";
    // The search text spans the line break, so state has to be the first key of the level's
    // section.
    EXPECT_NE(SavedProgress(p).find("[level_0_0]\nstate=2"), std::string::npos) << SavedProgress(p);
}

// From every place the first block can lie on the silhouette, hints alone finish the level:
// a block on a place of a solution stays there, one in the way goes home first.
TEST(Hint, FinishesTheLevelFromAnyPlacementOfTheFirstBlock) {
    struct Case {
        int column;
        bool inTheWay;
    };
    // The silhouette spans columns 3 to 6 and the block is two wide. At column 3 it leaves 5 and 6
    // for the other block, at column 5 it leaves 3 and 4. At column 4 it leaves columns 3 and 6,
    // one tile each, so it has to go.
    for (Case c : {Case{3, false}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE("first block at column " + std::to_string(c.column));
        PuzzleGame p(0, 0);
        ASSERT_EQ(p.script(p.dragTo(0, c.column, 0) + "wait 5\n"), "");
        // Makes sure the drag landed where intended before the hint is judged.
        ASSERT_EQ(At(p.block(0)), (Cell{c.column, 0}));
        // One step only, so that the flags are read while the block is still in the air.
        ASSERT_EQ(p.script("key H\nwait 1\n"), "");
        if (c.inTheWay) {
            EXPECT_EQ(p.block(0).isMovingToStartPos, 1) << "the block in the way flies home";
            EXPECT_EQ(At(p.block(0)), (Cell{0, 14})) << "logically home at once";
            EXPECT_EQ(p.block(1).isMovingToHintPos, 0) << "nothing else moves on this hint";
            EXPECT_EQ(p.count(p.sounds(), "7"), 1) << "with the fly-home sound";
            EXPECT_EQ(p.count(p.log(), "Hint: block " + std::to_string(p.block(0).id()) +
                                           " is in the way and goes home"),
                      1);
        } else {
            EXPECT_EQ(p.block(1).isMovingToHintPos, 1) << "the other block flies to its place";
        }
        ASSERT_EQ(p.script(kFlight), "");
        // After a block was sent home, two more hints are needed, one for each block. The limit
        // ends the loop if the level is never solved, and the check below then fails.
        for (int press = 0; press < 3 && !Solved(p); ++press) {
            ASSERT_EQ(p.script(std::string("key H\n") + kFlight + "wait 60\n"), "");
        }
        EXPECT_TRUE(Solved(p));
        if (!c.inTheWay) {
            EXPECT_EQ(At(p.block(0)), (Cell{c.column, 0})) << "a well placed block is kept";
        }
    }
}

TEST(Hint, DoesNothingWhileABlockIsHeldOrAHintedBlockStillFlies) {
    PuzzleGame p(0, 0);
    Block& held = p.block(1);
    // There is no "up" in this script, so the block is still held when the hint key arrives.
    ASSERT_EQ(p.script("down " + std::to_string(held.x) + " " + std::to_string(held.y) +
                       "\nkey H\nwait 30\n"),
              "");
    EXPECT_EQ(p.block(0).isMovingToHintPos, 0);
    EXPECT_EQ(At(p.block(0)), (Cell{0, 14}));
    // The sum does not care which block the solver picks. Two presses in a row must start one
    // flight, not two.
    ASSERT_EQ(p.script("up\nwait 30\nkey H\nkey H\nwait 1\n"), "");
    EXPECT_EQ(p.block(0).isMovingToHintPos + p.block(1).isMovingToHintPos, 1)
        << "one hint at a time";
    ASSERT_EQ(p.script(kFlight), "");
    // The second press was dropped and not queued, or both blocks would be in place by now.
    EXPECT_FALSE(Solved(p));
}

TEST(Hint, AFlyingHintedBlockCannotBePickedUpAndLosesItsPlaceToADrop) {
    PuzzleGame p(0, 0);
    ASSERT_EQ(p.script("key H\nwait 3\n"), "");
    Block& flying = p.block(0);
    ASSERT_EQ(flying.isMovingToHintPos, 1);
    // The script takes the block's position at this moment, in mid-flight, so the finger comes
    // down on the block itself.
    ASSERT_EQ(p.script("down " + std::to_string(flying.x) + " " + std::to_string(flying.y) +
                       "\nwait 1\nup\n"),
              "");
    EXPECT_EQ(p.g().selectedBlock, kNoEntity) << "a block flying to its hint is not picked up";
    // The other block is dropped on the hinted place before the hinted block gets there.
    ASSERT_EQ(p.script(p.dragTo(1, 3, 0, 2)), "");
    // The short drag of two frames lets the drop happen before the hinted block arrives.
    ASSERT_EQ(At(p.block(1)), (Cell{3, 0}));
    // Two flights' time: one to reach the taken place and one to get back home.
    ASSERT_EQ(p.script(std::string(kFlight) + kFlight), "");
    EXPECT_EQ(At(flying), (Cell{0, 14})) << "it went home instead";
    EXPECT_TRUE(AtRest(flying));
    EXPECT_EQ(flying.x, flying.startPosX);
}

TEST(Reset, EveryBlockFliesHomeAlsoOneOnItsWayToAHint) {
    PuzzleGame p(0, 0);
    Block& placed = p.block(0);
    // Sets up both situations at once: block 0 rests on the silhouette, and block 1 is a few
    // frames into its flight to the remaining place.
    ASSERT_EQ(p.script(p.dragTo(0, 3, 0) + "wait 5\nkey H\nwait 3\n"), "");
    ASSERT_EQ(p.block(1).isMovingToHintPos, 1);
    ASSERT_EQ(p.script("key R\nwait 1\n"), "");
    EXPECT_EQ(placed.isMovingToStartPos, 1);
    EXPECT_EQ(p.block(1).isMovingToStartPos, 1) << "the hinted block turns round";
    EXPECT_EQ(p.block(1).isMovingToHintPos, 0);
    EXPECT_EQ(p.count(p.log(), "Reset: every block goes home"), 1);
    EXPECT_EQ(p.count(p.sounds(), "7"), 1) << "one fly-home sound for all";
    ASSERT_EQ(p.script(kFlight), "");
    for (std::size_t i = 0; i < 2; ++i) {
        Block& b = p.block(i);
        EXPECT_TRUE(AtRest(b)) << i;
        EXPECT_EQ(b.x, b.startPosX) << i;
        EXPECT_EQ(b.y, b.startPosY) << i;
        EXPECT_EQ(b.depth, 5) << i;
    }
    EXPECT_EQ(At(placed), (Cell{0, 14}));
    // With every block home a reset does nothing, and the level can still be solved.
    ASSERT_EQ(p.script("key R\nwait 1\n"), "");
    // The count covers the whole game, so a second reset that did something would make it 2.
    EXPECT_EQ(p.count(p.log(), "Reset: every block goes home"), 1);
    // The blocks have the same shape, so they can also solve the level in swapped places.
    ASSERT_EQ(p.script(p.dragTo(0, 5, 0) + "wait 5\n" + p.dragTo(1, 3, 0) + "wait 5\n"), "");
    EXPECT_TRUE(Solved(p));
}

TEST(GameButtons, TappingThemActsLikeTheKeys) {
    PuzzleGame p(1, 0);
    auto* hint = p.rt().first<GameRoom_HintButton>();
    auto* reset = p.rt().first<GameRoom_ResetButton>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(hint->frameIndex, 2) << "world 1's look, as the back button";
    // Presses and releases at the button's own position, without a wait, so the checks after a tap
    // see its immediate effect.
    auto tap = [](GameEntity* e) {
        return "down " + std::to_string(e->x) + " " + std::to_string(e->y) + "\nup\n";
    };
    ASSERT_EQ(p.script(tap(hint)), "");
    EXPECT_EQ(p.block(0).isMovingToHintPos, 1);
    EXPECT_EQ(p.count(p.sounds(), "1"), 1) << "the buttons' click";
    // The hinted block is still flying here, so this tap has to turn it round.
    ASSERT_EQ(p.script(tap(reset)), "");
    EXPECT_EQ(p.block(0).isMovingToStartPos, 1);
    ASSERT_EQ(p.script(kFlight), "");
    EXPECT_EQ(p.block(0).x, p.block(0).startPosX);
}

// An axis-aligned rectangle with y growing downwards. The comparisons are strict, so boxes that
// only share an edge do not overlap: with one box ending at x = 10 and the next starting there, 10
// < 10 is false.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Box BoxOf(const GameEntity& e) {
    Rect r = e.area();
    return Box{r.left, r.top, r.right, r.bottom};
}

// On every display the game is checked on: both buttons lie on the screen in its lower part,
// where a thumb reaches, and clear of the board, the back button and the banner.
TEST(GameButtons, StayClearOfTheBoardAndTheBannerOnEveryCheckedDisplay) {
    for (const tools::CheckedDisplay& d : tools::CheckedDisplays()) {
        SCOPED_TRACE(d.name);
        // The display is given when the game is constructed, so each one needs a game of its own.
        // The services are installed before the start.
        TestGame t(SystemInfo{d.os, d.display}, TESSERA_TEST_FIXTURES_DIR "/puzzle",
                   std::make_pair(0, 0));
        InstallServices(t.game, t.t.backend);
        t.start();
        ASSERT_TRUE(t.runUntilScreen("game"));
        t.frames(120);  // input open, the banner slid in
        const Globals& g = t.g();
        const View& view = t.rt().view(0);
        Box screen{0, 0, view.width(), view.height()};
        Box board{g.BoardTopLeftCorner_X, g.BoardTopLeftCorner_Y, g.BoardBottomDownCorner_X,
                  g.BoardBottomDownCorner_Y};
        Box back = BoxOf(*t.rt().first<GameRoom_BackButton>());
        // Stays empty when the ad service is not a LocalAdService; the banner checks are then
        // skipped.
        std::optional<Box> banner;
        if (auto* ads = dynamic_cast<LocalAdService*>(t.game.ads.get())) {
            // The banner is measured in GUI units and the buttons in view units. With a GUI height
            // of 1600 and a view height of 800 the scale is 0.5, and a banner top at 1500 becomes
            // 750. The same factor serves both axes.
            double scale = view.height() / t.rt().guiSize().height;
            double width = ads->bannerWidth();
            banner = Box{ads->bannerX() * scale, ads->bannerY() * scale,
                         (ads->bannerX() + width) * scale,
                         (ads->bannerY() + ads->bannerHeight()) * scale};
            EXPECT_LT(banner->top, view.height()) << "the banner is in view";
        }
        for (GameEntity* button : std::initializer_list<GameEntity*>{
                 t.rt().first<GameRoom_HintButton>(), t.rt().first<GameRoom_ResetButton>()}) {
            // Must come before BoxOf, which takes the entity by reference.
            ASSERT_NE(button, nullptr);
            Box b = BoxOf(*button);
            EXPECT_GE(b.left, screen.left);
            EXPECT_LE(b.right, screen.right);
            EXPECT_GT(b.top, view.height() / 2) << "in the lower half";
            EXPECT_FALSE(b.overlaps(board));
            EXPECT_FALSE(b.overlaps(back));
            if (banner) {
                EXPECT_FALSE(b.overlaps(*banner));
            }
        }
    }
}

}  // namespace
}  // namespace tessera
