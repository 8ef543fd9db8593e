#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.hpp"
#include "menus/GridView.hpp"
#include "menus/LevelSelection.hpp"
#include "save/Progress.hpp"
#include "tests/menus/MenuHarness.hpp"
#include "tests/support/TempDir.hpp"
#include "ui/Fades.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

// What the last frame drew in one view.
std::vector<DrawCommand> DrawnIn(const Runtime& rt, int view) {
    std::vector<DrawCommand> out;
    int current = -1;
    for (const DrawCommand& d : rt.drawList().commands) {
        if (d.kind == DrawCommand::Kind::BeginView) {
            current = d.view;
        } else if (d.kind == DrawCommand::Kind::BeginGui) {
            current = -1;
        } else if (current == view) {
            out.push_back(d);
        }
    }
    return out;
}

int CountSprite(const std::vector<DrawCommand>& list, SpriteId sprite) {
    int n = 0;
    for (const DrawCommand& d : list) {
        n += d.kind == DrawCommand::Kind::Sprite && d.sprite == sprite ? 1 : 0;
    }
    return n;
}

std::vector<std::string> Texts(const std::vector<DrawCommand>& list) {
    std::vector<std::string> out;
    for (const DrawCommand& d : list) {
        if (d.kind == DrawCommand::Kind::Text) {
            out.push_back(d.text);
        }
    }
    return out;
}

TEST(LevelSelection, FirstStartOpensTheFirstThreeLevels) {
    MenuGame m;
    GameProgress_GetLevel(m.t.game, 0, 1)->state = kSolved;
    m.toLevelSelection();
    ASSERT_EQ(m.screen(), "level_selection");
    const GameArt& art = m.t.game.art;
    // The grid and the second view lie below the 90-pixel band.
    const View& list = m.rt().view(1);
    EXPECT_TRUE(list.enabled);
    EXPECT_EQ(list.area.top, 90);
    EXPECT_EQ(list.port.top, 90);
    EXPECT_EQ(list.area.bottom, m.rt().view(0).height());
    ui_GridView& grid = m.one<ui_GridView>();
    EXPECT_EQ(grid.y, 90);
    EXPECT_EQ(grid.height(), m.rt().view(0).height() - 90);
    EXPECT_EQ(grid.columnsNumber, 4);
    EXPECT_EQ(grid.rowsMargin, 14);

    std::vector<LevelPanel*> panels = m.rt().all<LevelPanel>();
    std::size_t n = LoadLevels(m.t.game, 0).size();
    ASSERT_EQ(panels.size(), n);
    ASSERT_GE(n, 4u);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panels[i]->levelId, static_cast<int>(i));
        EXPECT_EQ(panels[i]->levelState, i == 1 ? kSolved : i < 3 ? kUnlocked : kLocked);
    }
    EXPECT_EQ(panels[0]->x, 78);
    EXPECT_EQ(panels[0]->y, 90);
    // Panels draw only in the second view: numbers for open levels, padlocks for the rest, the
    // solved mark beside a solved level's number.
    // Only the panels that start inside the view are drawn; the grid scrolls to the rest.
    std::vector<DrawCommand> view0 = DrawnIn(m.rt(), 0);
    std::vector<DrawCommand> view1 = DrawnIn(m.rt(), 1);
    int shown = static_cast<int>(std::count_if(panels.begin(), panels.end(), [&](LevelPanel* p) {
        return p->y < m.rt().view(0).height();
    }));
    ASSERT_GT(shown, 3);
    EXPECT_EQ(CountSprite(view0, art.levelPanel), 0);
    EXPECT_EQ(CountSprite(view1, art.levelPanel), shown);
    EXPECT_EQ(Texts(view1), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(CountSprite(view1, art.levelPadlock), shown - 3);
    EXPECT_EQ(CountSprite(view1, art.levelSolvedMark), 1);
    for (const DrawCommand& d : view1) {
        if (d.kind == DrawCommand::Kind::Sprite && d.sprite == art.levelSolvedMark) {
            EXPECT_EQ(d.x, panels[1]->x + 26);
            EXPECT_EQ(d.y, panels[1]->y + 62);
        }
    }
}

TEST(LevelSelection, TheLevelTappedLastIsPlayed) {
    MenuGame m;
    m.toLevelSelection();
    std::vector<LevelPanel*> panels = m.rt().all<LevelPanel>();
    // A padlocked level ignores taps.
    m.tap(panels[3]->x, panels[3]->y + 40);
    m.wait(2);
    EXPECT_EQ(panels[3]->clicked, 0);
    EXPECT_EQ(m.sounds(2), 0);
    // Level 1, then level 2 before the screen changes; a second tap on level 2 does nothing.
    m.tap(panels[1]->x, panels[1]->y + 40);
    EXPECT_EQ(m.g().currentLevelId, 1);
    m.wait(5);
    m.tap(panels[2]->x, panels[2]->y + 40);
    m.tap(panels[2]->x, panels[2]->y + 40);
    EXPECT_EQ(m.sounds(2), 2);
    EXPECT_EQ(panels[1]->clicked, 1);
    EXPECT_EQ(panels[2]->clicked, 1);
    EXPECT_EQ(m.g().currentLevelId, 2);
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 2);
    m.wait(13);
    EXPECT_EQ(m.screen(), "level_selection") << "put off by the second tap";
    m.wait(3);
    EXPECT_EQ(m.screen(), "game");
    EXPECT_EQ(m.g().currentWorldId, 0);
    EXPECT_EQ(m.g().currentLevelId, 2);
}

TEST(LevelSelection, BackKeyFlagStartsSet) {
    MenuGame m;
    m.toWorldSelection();
    // The back key goes down on world selection and stays down while a world is chosen.
    FrameInput in;
    in.backDown = true;
    in.pointerX = 240;
    in.pointerY = 100;
    in.pointerDown = true;
    m.t.frames(1, in);
    in.pointerDown = false;
    m.t.frames(20, in);
    ASSERT_EQ(m.screen(), "level_selection");
    EXPECT_EQ(m.one<LevelSelectionRoomController>().backButtonPressed, 1);
    m.t.frames(1, FrameInput{});  // its release reaches only this screen
    EXPECT_EQ(m.rt().count<LeaveRoomAnimation>(), 1);
    m.wait(17);
    EXPECT_EQ(m.screen(), "world_selection");
}

TEST(LevelSelection, BackButtonFollowsTheWorldAndLeadsBack) {
    MenuGame m;
    GameProgress_GetWorld(m.t.game, 1)->state = kUnlocked;
    m.toWorldSelection();
    m.tap(240, 300);  // world 1
    m.wait(20);
    ASSERT_EQ(m.screen(), "level_selection");
    auto& button = m.one<LevelSelectionRoom_BackButton>();
    EXPECT_EQ(button.currentFrame(), 2);
    m.run("down 22 25\n");
    EXPECT_EQ(button.currentFrame(), 3);
    m.run("move 200 25\nup\nwait 20\n");
    EXPECT_EQ(button.currentFrame(), 2);
    EXPECT_EQ(m.screen(), "level_selection");
    m.tap(22, 25);
    m.wait(17);
    EXPECT_EQ(m.screen(), "world_selection");
}

// With forty levels the list scrolls; the first row is scrolled up under the band until only
// its lowest pixels show. A gesture that starts in the gap below the band and ends inside the
// band is no tap on the row hidden there; a tap on the strip of the row that shows still is.
TEST(LevelSelection, NothingHiddenUnderTheBandTakesATap) {
    testing::TempDir data;
    std::string levels;
    for (int id = 0; id < 40; ++id) {
        levels += "[level_0_" + std::to_string(id) + "]\nsolutionWidth=1\nsolution=1\n";
    }
    data.write(kLevelsFile, levels);
    testing::TestGame t(SystemInfo{}, data.path().string());
    t.start();
    ASSERT_TRUE(t.runUntilScreen("main_menu"));
    t.g().currentWorldId = 0;
    t.rt().gotoScreen("level_selection");
    t.frames(20);
    ui_GridView& grid = *t.rt().first<ui_GridView>();
    LevelPanel& first = *t.rt().all<LevelPanel>()[0];
    ASSERT_EQ(grid.noscroll, 0);
    double band = grid.y;
    double shown = 5;  // pixels of the first row below the band
    auto y = [](double v) { return std::to_string(v); };
    // A slow drag: no flick.
    ASSERT_EQ(t.script("drag 240 600 240 " + y(600 - grid.rowHeight + shown) + " 40\nwait 5\n"),
              "");
    ASSERT_EQ(first.y, band - grid.rowHeight + shown);
    ASSERT_EQ(
        t.script("down 78 " + y(band + shown + 7) + "\nmove 78 " + y(band - 2) + "\nup\nwait 5\n"),
        "");
    EXPECT_EQ(first.clicked, 0);
    const auto& sounds = t.journal().history(Journal::kSounds);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "2"), 0) << "no panel click";
    ASSERT_EQ(t.script("down 78 " + y(band + 2) + "\nup\nwait 2\n"), "");
    EXPECT_EQ(first.clicked, 1);
    EXPECT_EQ(t.g().currentLevelId, 0);
}

struct EnterCase {
    int fromGame;
    int world;
    bool colourFade;
};

TEST(LevelSelection, EnterFadeFollowsWhereThePlayerCameFrom) {
    const EnterCase cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromGame) + " " + std::to_string(c.world));
        MenuGame m;
        m.g().levelSelectionRoomWentFromGameRoom = c.fromGame;
        m.g().currentWorldId = c.world;
        m.rt().gotoScreen("level_selection");
        m.wait(1);
        ASSERT_EQ(m.screen(), "level_selection");
        EXPECT_EQ(m.g().levelSelectionRoomWentFromGameRoom, 0);
        EXPECT_EQ(m.rt().count<EnterLevelSelectionFromGameRoomAnimation>(), c.colourFade ? 1 : 0);
        EXPECT_EQ(m.rt().count<EnterRoomAnimation>(), c.colourFade ? 0 : 1);
    }
}

TEST(LevelSelection, WithoutTheBackButtonTheGridFillsTheView) {
    MenuGame m;
    m.g().ShowBackButton = 0;
    m.toLevelSelection();
    ASSERT_EQ(m.screen(), "level_selection");
    EXPECT_EQ(m.rt().count<LevelSelectionRoom_BackButton>(), 0);
    EXPECT_EQ(m.rt().view(1).area.top, 0);
    EXPECT_EQ(m.one<ui_GridView>().y, 0);
    EXPECT_EQ(m.rt().all<LevelPanel>()[0]->y, 0);
    m.run("back\nwait 17\n");
    EXPECT_EQ(m.screen(), "world_selection");
}

}  // namespace
}  // namespace tessera
