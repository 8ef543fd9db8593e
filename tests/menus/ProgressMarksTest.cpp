/*
 * Checks the marks that the level and world selection screens derive from saved progress: the
 * level to play next, what a locked world still asks for, and the badge on a world that has newly
 * opened. Progress is written straight into the game's state before the visit that is checked. The
 * panels' fields are then read, and the frame's draw list or texts show that a mark is also drawn.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "menus/LevelSelection.hpp"
#include "menus/WorldSelection.hpp"
#include "save/Progress.hpp"
#include "tests/menus/MenuHarness.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

// Marks levels 0 to count - 1 solved by writing their state directly. The count must stay within
// the world's levels, because the result of each lookup is used unchecked.
void SolveFirstLevels(MenuGame& m, int world, int count) {
    for (int i = 0; i < count; ++i) {
        GameProgress_GetLevel(m.t.game, world, i)->state = kSolved;
    }
}

int CountSprite(const Runtime& rt, SpriteId sprite) {
    int n = 0;
    for (const DrawCommand& d : rt.drawList().commands) {
        n += d.kind == DrawCommand::Kind::Sprite && d.sprite == sprite ? 1 : 0;
    }
    return n;
}

TEST(LevelSelection, MarksTheFirstOpenUnsolvedLevelAsTheNextToPlay) {
    struct Case {
        int solved;  // the first levels solved
        int next;
    };
    // With 2 solved, levels 0 and 1 are done, so panel 2 alone must carry the mark.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.solved);
        MenuGame m;
        SolveFirstLevels(m, 0, c.solved);
        m.toLevelSelection();
        ASSERT_EQ(m.screen(), "level_selection");
        std::vector<LevelPanel*> panels = m.rt().all<LevelPanel>();
        for (LevelPanel* p : panels) {
            EXPECT_EQ(p->isNextToPlay, p->levelId == c.next ? 1 : 0) << p->levelId;
        }
        EXPECT_EQ(CountSprite(m.rt(), m.t.game.art.levelNextMark), 1);
    }
}

TEST(WorldSelection, ALockedWorldSaysWhatOpensIt) {
    MenuGame m;
    int levels = static_cast<int>(LoadLevels(m.t.game, 0).size());
    // Keeps levels - 4 above zero, so the second case differs from the first.
    ASSERT_GT(levels, 4);
    struct Case {
        int solved;
        std::string hint;
    };
    // A world opens once three levels of the one before it are left. With levels - 4 solved, four
    // are left and 4 - 3 = 1 is still needed, which also checks the singular "level".
    for (const Case& c : {Case{0, "solve " + std::to_string(levels - 3) + " more WHITE levels"},
                          Case{levels - 4, "solve 1 more WHITE level"}}) {
        SCOPED_TRACE(c.solved);
        MenuGame fresh;
        SolveFirstLevels(fresh, 0, c.solved);
        fresh.toWorldSelection();
        std::vector<WorldPanel*> panels = fresh.rt().all<WorldPanel>();
        ASSERT_GE(panels.size(), 3u);
        EXPECT_EQ(panels[0]->unlockHint, "") << "an open world needs no hint";
        EXPECT_EQ(panels[1]->unlockHint, c.hint);
        // World 2 waits for world 1, where nothing is solved in either case, so its hint stays the
        // same.
        int redLevels = static_cast<int>(LoadLevels(fresh.t.game, 1).size());
        EXPECT_EQ(panels[2]->unlockHint,
                  "solve " + std::to_string(redLevels - 3) + " more RED levels");
        std::vector<std::string> texts = fresh.texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.hint), texts.end()) << "it is drawn";
        EXPECT_NE(std::find(texts.begin(), texts.end(), "RED"), texts.end());
    }
}

TEST(WorldSelection, AWorldThatHasJustOpenedIsMarkedNewOnce) {
    MenuGame m;
    m.toWorldSelection();
    std::vector<WorldPanel*> panels = m.rt().all<WorldPanel>();
    EXPECT_EQ(panels[0]->isNew, 0) << "the first showing only records what is open";
    // World 1 opens (as the game does once few enough WHITE levels are left).
    GameProgress_GetWorld(m.t.game, 1)->state = kUnlocked;
    auto revisit = [&m] {
        m.run("back\nwait 30\n");
        ASSERT_EQ(m.screen(), "main_menu");
        m.tap(240, 571);
        m.wait(20);
        ASSERT_EQ(m.screen(), "world_selection");
    };
    revisit();
    // The revisit builds the screen again, so the panels have to be fetched anew.
    panels = m.rt().all<WorldPanel>();
    EXPECT_EQ(panels[0]->isNew, 0);
    EXPECT_EQ(panels[1]->isNew, 1);
    EXPECT_EQ(panels[1]->unlockHint, "");
    EXPECT_EQ(CountSprite(m.rt(), m.t.game.art.worldNewBadge), 1);
    revisit();
    EXPECT_EQ(m.rt().all<WorldPanel>()[1]->isNew, 0) << "only once";
    EXPECT_EQ(CountSprite(m.rt(), m.t.game.art.worldNewBadge), 0);
}

}  // namespace
}  // namespace tessera
