#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "runtime/Journal.hpp"
#include "runtime/sdl/SdlCanvas.hpp"
#include "tests/support/TestGame.hpp"

namespace tessera {
namespace {

using testing::TestGame;

// A canvas on a surface of the window's format, as the window draws: each frame repaints only
// what changed since the last.
class Screen {
  public:
    Screen(const AssetRegistry& assets, Size size, Log& log) : size_(size) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ != nullptr) {
            canvas_ = std::make_unique<SdlCanvas>(renderer_, assets, log, Fonts(),
                                                  SDL_PIXELFORMAT_RGB888);
            canvas_->setPixelMover([this](const FrameShift& shift) {
                ShiftPixels(surface_, shift);
                ++shifts_;
                return true;
            });
        }
    }
    ~Screen() {
        canvas_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }

    bool ready() const { return canvas_ != nullptr; }
    int shifts() const { return shifts_; }
    SdlCanvas& canvas() { return *canvas_; }
    // Draws a frame; with `whole`, as if nothing had been drawn before.
    const DirtyRegion& draw(const DrawList& list, bool whole) {
        if (whole) {
            canvas_->invalidate();
        }
        const DirtyRegion& dirty = canvas_->draw(list, size_);
        SDL_RenderFlush(renderer_);
        return dirty;
    }
    // The first pixel where the two screens differ, or "".
    std::string firstDifference(const Screen& other) const {
        for (int y = 0; y < size_.height; ++y) {
            const auto* a = static_cast<const Uint32*>(surface_->pixels) + y * surface_->pitch / 4;
            const auto* b =
                static_cast<const Uint32*>(other.surface_->pixels) + y * other.surface_->pitch / 4;
            for (int x = 0; x < size_.width; ++x) {
                if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
                    std::ostringstream out;
                    out << "(" << x << ", " << y << "): " << std::hex << (a[x] & 0xFFFFFF)
                        << " repainted in parts, " << (b[x] & 0xFFFFFF) << " whole";
                    return out.str();
                }
            }
        }
        return "";
    }

  private:
    static std::vector<std::string> Fonts() {
        const char* system = "/usr/share/fonts/truetype/dejavu";
        return std::filesystem::exists(system) ? std::vector<std::string>{system}
                                               : std::vector<std::string>{};
    }

    Size size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    int shifts_ = 0;
};

// Every frame of a walk through the game (the falling decoration, fades, the world list dragged
// and flung, a level opened, a block carried over the others and let go) repainted in parts, or
// with the last frame's pixels moved where the list moved, gives the same pixels as the frame
// painted whole.
TEST(RepaintTest, RepaintingWhatChangedGivesTheWholePicture) {
    TestGame g;
    g.start();
    ASSERT_TRUE(g.runUntilScreen("main_menu"));
    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    const Size size{480, 854};
    Screen parts(g.rt().assets(), size, log);
    Screen whole(g.rt().assets(), size, log);
    ASSERT_TRUE(parts.ready() && whole.ready()) << SDL_GetError();

    std::vector<std::string> steps;
    auto add = [&steps](const std::string& line, int times = 1) {
        for (int i = 0; i < times; ++i) {
            steps.push_back(line);
        }
    };
    add("wait 1", 150);  // the title builds itself, the decoration falls
    add("down 240 571");
    add("up");
    add("wait 1", 40);  // the fades
    add("down 240 700");
    for (int y = 690; y >= 400; y -= 10) {
        add("move 240 " + std::to_string(y));  // the list follows the pointer
    }
    add("up");
    add("wait 1", 30);  // and glides on
    add("down 240 600");
    for (int y = 610; y <= 900; y += 15) {
        add("move 240 " + std::to_string(y));
    }
    add("up");
    add("wait 1", 60);
    add("down 240 100");  // world 0
    add("up");
    add("wait 1", 40);
    add("down 78 136");  // level 0
    add("up");
    add("wait 1", 80);
    int frame = 0;
    long long repainted = 0;
    auto play = [&](const std::vector<std::string>& lines) {
        for (const std::string& step : lines) {
            ASSERT_EQ(g.script(step + "\n"), "") << step;
            const DirtyRegion& dirty = parts.draw(g.rt().drawList(), false);
            repainted += dirty.area();
            if (++frame % 3 == 0) {
                whole.draw(g.rt().drawList(), true);
                std::string difference = parts.firstDifference(whole);
                ASSERT_EQ(difference, "") << "frame " << frame << " on " << g.rt().screenName()
                                          << " after '" << step << "'";
            }
        }
    };
    play(steps);
    // A block picked up, carried over the others and the silhouette, and let go.
    std::vector<const Entity*> blocks;
    for (Entity* e : g.rt().liveEntities()) {
        if (e->typeName() == "Block") {
            blocks.push_back(e);
        }
    }
    ASSERT_GE(blocks.size(), 2u);
    double x = blocks[0]->x;
    double y = blocks[0]->y;
    steps.assign(1, "down " + std::to_string(x) + " " + std::to_string(y));
    for (int i = 1; i <= 40; ++i) {
        double t = i / 40.0;
        double bx = x + (blocks[1]->x - x) * t;
        double by = y + (blocks[1]->y - y) * t - 200 * t * (1 - t);
        steps.push_back("move " + std::to_string(bx) + " " + std::to_string(by));
    }
    steps.push_back("up");
    steps.insert(steps.end(), 60, "wait 1");  // it flies home
    play(steps);
    EXPECT_EQ(g.rt().screenName(), "game");
    EXPECT_GT(parts.shifts(), 10) << "the dragged list moved the last frame's pixels";
    // Far less than every frame whole.
    EXPECT_LT(repainted, static_cast<long long>(frame) * size.width * size.height / 2);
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
    Screen screen(g.rt().assets(), size, log);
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
