#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "runtime/sdl/PictureAhead.hpp"
#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {
namespace {

// Textures on a software renderer, painted by one worker thread.
struct Textures {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    AssetRegistry assets;
    TextureIds ids;
    SpriteId sprite = kNoSprite;
    std::atomic<int> painted{0};  // pictures painted to their last row
    std::unique_ptr<SpriteTextures> textures;

    Textures() {
        SpriteInfo info;
        info.name = "square";
        info.width = 32;
        info.height = 32;
        info.paint = [this](Image& image, const PaintRequest& request) {
            painted += request.finishes(image) ? 1 : 0;
            for (int y = request.rows.first; y < std::min(request.rows.last, image.height); ++y) {
                for (int x = 0; x < image.width; ++x) {
                    image.pixel(x, y)[3] = 255;
                }
            }
        };
        sprite = assets.addSprite(info);
        if (renderer != nullptr) {
            textures = std::make_unique<SpriteTextures>(
                renderer, assets, ids,
                TextureFormats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888});
        }
    }
    ~Textures() {
        textures.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
};

// Where a frame drawn before anyone asked for it waits for its painting, the draws that want it
// get nothing until the painting is taken; it is painted once. Without that, it is painted at
// once.
TEST(SpriteTexturesTest, AFrameNobodyAskedForIsDrawnOncePainted) {
    for (bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "drawn once painted" : "painted at once");
        Textures t;
        ASSERT_NE(t.textures, nullptr) << SDL_GetError();
        t.textures->paintInBackground(1);
        if (waits) {
            t.textures->drawOncePainted();
        }
        EXPECT_EQ(t.textures->get(t.sprite, 0, 1.0, true).drawable(), !waits);
        EXPECT_EQ(t.textures->get(t.sprite, 0, 1.0, true).drawable(), !waits)
            << "the next draw does not paint it at once either";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (t.textures->waiting() > 0 && std::chrono::steady_clock::now() < deadline) {
            t.textures->adoptPainted(0.01);
            std::this_thread::yield();
        }
        EXPECT_TRUE(t.textures->get(t.sprite, 0, 1.0, true).drawable());
        EXPECT_EQ(t.painted, 1);
    }
}

// A frame painted ahead is what the textures take when they first want that frame at that
// scale: it is never painted again. With workers and its scale confirmed, a worker finishes
// the frame from the picture; otherwise the frame that wants it takes it, and one for a scale
// that nobody wants is let go once it is finished.
TEST(SpriteTexturesTest, AFramePaintedAheadIsTakenWhenItIsTheOneWanted) {
    for (bool workers : {true, false}) {
        SCOPED_TRACE(workers ? "with workers" : "without workers");
        Textures t;
        ASSERT_NE(t.textures, nullptr) << SDL_GetError();
        if (workers) {
            t.textures->paintInBackground(2);
        }
        const SpriteInfo& info = *t.assets.sprite(t.sprite);
        auto ahead = std::make_shared<PictureAhead>(info, 0, 1.0, true, "");
        auto otherScale = std::make_shared<PictureAhead>(info, 0, 1.5, true, "");
        std::weak_ptr<PictureAhead> left = otherScale;
        t.textures->offer(std::move(ahead), workers);
        t.textures->offer(std::move(otherScale), workers);
        EXPECT_TRUE(t.textures->get(t.sprite, 0, 1.0, true).drawable());
        if (workers) {
            EXPECT_TRUE(t.textures->get(t.sprite, 0, 1.5, true).drawable());
            EXPECT_EQ(t.painted, 2) << "painted once ahead at each scale, and not again";
            continue;
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!left.expired() && std::chrono::steady_clock::now() < deadline) {
            t.textures->endFrame();
            std::this_thread::yield();
        }
        EXPECT_TRUE(left.expired()) << "let go once finished";
        EXPECT_EQ(t.painted, 2);
        EXPECT_TRUE(t.textures->get(t.sprite, 0, 2.0, true).drawable());
        EXPECT_EQ(t.painted, 3) << "another scale is painted as usual";
    }
}

}  // namespace
}  // namespace tessera
