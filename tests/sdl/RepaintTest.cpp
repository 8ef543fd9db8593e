#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "menus/Background.hpp"
#include "menus/WorldSelection.hpp"
#include "runtime/Journal.hpp"
#include "tests/support/RepaintWalk.hpp"
#include "tests/support/SurfaceScreen.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::DisplayScreen;
using testing::FirstDifference;
using testing::OnTheMainMenu;
using testing::SurfaceScreen;
using testing::TestGame;
using testing::WalkRepaintsTheWholePictureAtBothSizes;

TEST(RepaintTest, RepaintingWhatChangedGivesTheWholePicture) {
    WalkRepaintsTheWholePictureAtBothSizes<SurfaceScreen>();
}

// Where the display moves a dragged list's pixels itself (an X11 window), the surface keeps
// its old pixels there: only what was drawn again may be sent. With this seed, two parts drawn
// apart at 1080 x 1920 were once sent as one, and a row of old pixels showed between them.
TEST(RepaintTest, ADisplayThatMovesTheListsPixelsShowsTheWholePicture) {
    WalkRepaintsTheWholePictureAtBothSizes<DisplayScreen>(47);
}

// The world list dragged where the output cannot move its pixels (a window surface it could not
// lock): every frame is drawn again where it changed and still gives the whole picture.
TEST(RepaintTest, AListDraggedWhereNoPixelsMoveGivesTheWholePicture) {
    OnTheMainMenu menu;
    ASSERT_TRUE(menu.start());
    TestGame& g = menu.game();
    SurfaceScreen& parts = menu.parts();
    SurfaceScreen& whole = menu.whole();
    int refused = 0;
    parts.canvas().setPixelMover([&refused](const FrameShift&) {
        ++refused;
        return false;
    });
    ASSERT_EQ(g.script("wait 150\ndown 240 571\nup\nwait 60\ndown 240 600\n"), "");
    ASSERT_EQ(g.rt().screenName(), "world_selection");
    parts.draw(g.rt().drawList(), false);
    for (int y = 590; y >= 300; y -= 10) {
        ASSERT_EQ(g.script("move 240 " + std::to_string(y) + "\n"), "");
        parts.draw(g.rt().drawList(), false);
        whole.draw(g.rt().drawList(), true);
        ASSERT_EQ(FirstDifference(parts.surface(), whole.surface(), "repainted in parts", "whole"),
                  "")
            << "pointer at y " << y;
    }
    EXPECT_GT(refused, 10) << "the list moved whole, and moving its pixels was tried";
}

// The commands one entity drew in a frame (they share an anchor), with the view they draw in.
struct EntityDrawing {
    const DrawCommand* view = nullptr;
    std::vector<const DrawCommand*> commands;
};

std::vector<EntityDrawing> EntityDrawings(const DrawList& list) {
    std::vector<EntityDrawing> all;
    const DrawCommand* view = nullptr;
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::BeginView) {
            view = &c;
        } else if (c.anchored) {
            const DrawCommand* last = all.empty() ? nullptr : all.back().commands.back();
            if (last == nullptr || all.back().view != view || last->anchorX != c.anchorX ||
                last->anchorY != c.anchorY) {
                all.push_back(EntityDrawing{view, {}});
            }
            all.back().commands.push_back(&c);
        }
    }
    return all;
}

// While the world list is dragged and glides on at 1080 x 1920, the list moves by 11 to 37
// output pixels a frame, mostly not a whole number: the texts on each world's panel (its name
// and the line under it) keep the same pixels relative to the panel's picture in every frame,
// and the frames repainted in parts still give the whole picture.
TEST(RepaintTest, TextsKeepTheirPlaceOnTheirPanelsWhileTheWorldListMoves) {
    const SystemInfo system{OsKind::Android, Size{1080, 1920}};
    OnTheMainMenu menu(system);
    ASSERT_TRUE(menu.start());
    TestGame& g = menu.game();
    ASSERT_EQ(g.script("wait 150\ndown 240 571\nup\nwait 40\n"), "");
    ASSERT_EQ(g.rt().screenName(), "world_selection");
    const Size size = menu.size();
    SurfaceScreen& parts = menu.parts();
    SurfaceScreen& whole = menu.whole();
    SurfaceScreen probe(g.rt().assets(), size, menu.log());  // lays out one command at a time
    ASSERT_TRUE(probe.ready()) << SDL_GetError();
    whole.canvas().setSkipsHidden(false);

    std::vector<std::string> steps{"down 240 700"};
    double y = 700;
    for (int i = 0; i < 30; ++i) {
        y -= 5 + (i * 7) % 11 + (i % 3) * 0.5;  // 5 to 16.5 view pixels
        steps.push_back("move 240 " + std::to_string(y));
    }
    steps.push_back("up");
    steps.insert(steps.end(), 30, "wait 1");

    std::set<std::string> names;
    for (const WorldPanel* panel : g.rt().all<WorldPanel>()) {
        names.insert(panel->worldName);
    }
    ASSERT_GE(names.size(), 3u);
    // The output rectangle round the items a command lays out, drawn alone in its view.
    auto laidOut = [&](const DrawList& list, const DrawCommand& view, const DrawCommand& c) {
        DrawList one;
        one.portSize = list.portSize;
        one.guiSize = list.guiSize;
        one.antialias = list.antialias;
        one.commands = {view, c};
        probe.draw(one, false);
        SDL_Rect around{0, 0, 0, 0};
        const std::vector<CanvasItem>& items = probe.canvas().items();
        for (std::size_t i = 1; i < items.size(); ++i) {  // the first fills the bars
            SDL_UnionRect(&around, &items[i].dst, &around);
        }
        return around;
    };
    // By world: the panel picture's size, and each text's rectangle relative to it. A panel
    // cut by the view's edge lays out fewer pieces and so looks smaller.
    struct Seen {
        int frame;
        std::pair<int, int> panelSize;
        std::vector<std::array<int, 4>> texts;
    };
    std::map<std::string, std::vector<Seen>> seen;
    std::set<int> panelTops;
    int frame = 0;
    int movedFrames = 0;  // frames that moved the last one's pixels
    for (const std::string& step : steps) {
        ASSERT_EQ(g.script(step + "\n"), "") << step;
        const DrawList& list = g.rt().drawList();
        int shifts = parts.shifts();
        parts.draw(list, false);
        movedFrames += parts.shifts() > shifts ? 1 : 0;
        for (const EntityDrawing& drawing : EntityDrawings(list)) {
            const DrawCommand& picture = *drawing.commands.front();
            auto name = std::find_if(
                drawing.commands.begin(), drawing.commands.end(), [&](const DrawCommand* c) {
                    return c->kind == DrawCommand::Kind::Text && names.count(c->text) != 0;
                });
            if (picture.kind != DrawCommand::Kind::Sprite || name == drawing.commands.end()) {
                continue;
            }
            SDL_Rect panel = laidOut(list, *drawing.view, picture);
            if (panel.w == 0) {
                continue;  // beyond the view
            }
            panelTops.insert(panel.y);
            Seen s{frame, {panel.w, panel.h}, {}};
            bool cut = false;  // a text beyond the view
            for (const DrawCommand* c : drawing.commands) {
                if (c->kind == DrawCommand::Kind::Text) {
                    SDL_Rect r = laidOut(list, *drawing.view, *c);
                    s.texts.push_back({r.x - panel.x, r.y - panel.y, r.w, r.h});
                    cut = cut || r.w == 0;
                }
            }
            if (!cut) {
                seen[(*name)->text].push_back(s);
            }
        }
        if (++frame % 4 == 0) {
            whole.draw(list, true);
            ASSERT_EQ(
                FirstDifference(parts.surface(), whole.surface(), "repainted in parts", "whole"),
                "")
                << "frame " << frame << " after '" << step << "'";
        }
    }
    int checked = 0;
    for (const auto& [name, all] : seen) {
        auto area = [](const Seen& s) { return s.panelSize.first * s.panelSize.second; };
        const Seen& first =
            *std::max_element(all.begin(), all.end(),
                              [&](const Seen& a, const Seen& b) { return area(a) < area(b); });
        int wholeFrames = 0;
        for (const Seen& s : all) {
            if (s.panelSize == first.panelSize) {
                ++wholeFrames;
                EXPECT_EQ(s.texts, first.texts)
                    << name << " in frame " << s.frame << ", against frame " << first.frame;
            }
        }
        checked += wholeFrames > 10 && first.texts.size() >= 2 ? 1 : 0;
    }
    EXPECT_GE(checked, 3) << "several panels seen whole, with two texts, in many frames";
    EXPECT_GT(panelTops.size(), 30u) << "the panels moved in every frame";
    EXPECT_GT(movedFrames, 20) << "the list's pixels were moved";
}

// On a 480 x 854 window the scale is 1: where entities lie at fractions of a pixel (the falling
// decoration, the list gliding on), anchoring their commands moves no item by a pixel.
TEST(RepaintTest, AtAScaleOfOneAnchorsMoveNothing) {
    OnTheMainMenu menu;
    ASSERT_TRUE(menu.start());
    TestGame& g = menu.game();
    SurfaceScreen& anchored = menu.parts();
    SurfaceScreen& unanchored = menu.whole();
    std::vector<std::string> steps(300, "wait 1");
    steps.insert(steps.end(), {"down 240 571", "up"});
    steps.insert(steps.end(), 40, "wait 1");
    steps.push_back("down 240 700");
    for (double y = 693.5; y > 400; y -= 7.25) {
        steps.push_back("move 240 " + std::to_string(y));
    }
    steps.push_back("up");
    steps.insert(steps.end(), 60, "wait 1");
    int frame = 0;
    int fractional = 0;  // commands of entities at fractions of a pixel
    for (const std::string& step : steps) {
        ASSERT_EQ(g.script(step + "\n"), "") << step;
        DrawList plain = g.rt().drawList();
        for (DrawCommand& c : plain.commands) {
            fractional += c.anchored && (c.anchorX != std::floor(c.anchorX) ||
                                         c.anchorY != std::floor(c.anchorY));
            c.anchored = false;
        }
        anchored.draw(g.rt().drawList(), false);
        unanchored.draw(plain, false);
        const std::vector<CanvasItem>& a = anchored.canvas().items();
        const std::vector<CanvasItem>& b = unanchored.canvas().items();
        ASSERT_EQ(a.size(), b.size()) << "frame " << frame;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_TRUE(SDL_RectEquals(&a[i].dst, &b[i].dst))
                << "item " << i << " of frame " << frame << " on " << g.rt().screenName() << ": "
                << a[i].dst.x << ", " << a[i].dst.y << " against " << b[i].dst.x << ", "
                << b[i].dst.y;
        }
        ++frame;
    }
    EXPECT_EQ(g.rt().screenName(), "world_selection");
    EXPECT_GT(fractional, 1000);
}

// A minute on the main menu: the screen fills with falling images, each moving a pixel now and
// then somewhere else; a frame repaints only around those that moved, not one rectangle round
// them all, and still gives the whole picture.
TEST(RepaintTest, AMinuteOnTheMainMenuRepaintsLittleOfEachFrame) {
    OnTheMainMenu menu;
    ASSERT_TRUE(menu.start());
    TestGame& g = menu.game();
    const Size size = menu.size();
    SurfaceScreen& parts = menu.parts();
    SurfaceScreen& whole = menu.whole();
    constexpr int kMinute = 3600;
    constexpr int kMeasured = 600;  // the last ten seconds
    long long repainted = 0;
    for (int frame = 1; frame <= kMinute; ++frame) {
        g.frames(1);
        long long area = parts.draw(g.rt().drawList(), false).area();
        if (frame > kMinute - kMeasured) {
            repainted += area;
        }
        if (frame % 600 == 0) {
            whole.draw(g.rt().drawList(), true);
            ASSERT_EQ(
                FirstDifference(parts.surface(), whole.surface(), "repainted in parts", "whole"),
                "")
                << "frame " << frame;
        }
    }
    EXPECT_EQ(g.rt().screenName(), "main_menu");
    EXPECT_GT(g.rt().all<BackgroundImage>().size(), 20u) << "the screen filled with images";
    // Around a fifth of the screen a frame here; one rectangle round them all was two thirds.
    EXPECT_LT(repainted, static_cast<long long>(kMeasured) * size.width * size.height / 3);
}

// A block picked up and moved: only the parts it leaves and enters are repainted; a frame that
// changes nothing repaints nothing.
TEST(RepaintTest, AStillFrameRepaintsNothingAndAMoveLittle) {
    TestGame g(SystemInfo{}, TESSERA_TEST_DATA_DIR, std::make_pair(0, 0));
    g.start();
    ASSERT_TRUE(g.runUntilScreen("game"));
    ASSERT_EQ(g.script("wait 60\n"), "");
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    const Size size{480, 854};
    SurfaceScreen screen(g.rt().assets(), size, log);
    ASSERT_TRUE(screen.ready());
    EXPECT_TRUE(screen.draw(g.rt().drawList(), false).whole()) << "the first frame is whole";
    ASSERT_EQ(g.script("wait 1\n"), "");
    EXPECT_TRUE(screen.draw(g.rt().drawList(), false).empty());

    const Entity* block = nullptr;
    for (Entity* e : g.rt().liveEntities()) {
        if (e->typeName() == "Block") {
            block = e;
            break;
        }
    }
    ASSERT_NE(block, nullptr);
    std::string x = std::to_string(block->x);
    std::string y = std::to_string(block->y);
    ASSERT_EQ(g.script("down " + x + " " + y + "\nmove " + x + " " + y + "\n"), "");
    screen.draw(g.rt().drawList(), false);
    ASSERT_EQ(g.script("move " + std::to_string(block->x + 6) + " " + y + "\n"), "");
    const DirtyRegion& moved = screen.draw(g.rt().drawList(), false);
    EXPECT_FALSE(moved.empty());
    EXPECT_LT(moved.area(), size.width * size.height / 10);
}

}  // namespace
}  // namespace tessera
