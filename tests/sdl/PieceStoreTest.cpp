#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "runtime/sdl/PieceStore.hpp"

namespace tessera {
namespace {

// The pixel that a texture leaves at the centre of a surface drawn with it alone.
Uint32 Drawn(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + 2 * surface->pitch;
    Uint32 pixel;
    SDL_memcpy(&pixel, row + 2 * 4, sizeof pixel);
    return pixel;
}

// A 4 x 4 surface of the window's pixel format with SDL's software renderer on it.
class PieceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A picture's texture is made when it is asked for, dropped once it has not been drawn for a
// while, and made again from its packed pixels when it is drawn again; pieces with the same
// hashes share one picture.
TEST_F(PieceStoreTest, TexturesLiveWhileTheyAreDrawn) {
    TextureIds ids;
    PieceStore store(renderer, ids, TextureFormats{});
    std::vector<Uint32> pixels(16, 0xFF20A040u);
    std::uint64_t hash[2] = {1, 2};
    PieceStore::Slot slot = store.store(true, 4, 4, PixelRuns(pixels), hash);
    ASSERT_TRUE(slot.stored());
    EXPECT_EQ(store.store(true, 4, 4, PixelRuns(pixels), hash).id, slot.id) << "shared";
    EXPECT_NE(store.store(true, 4, 4, PixelRuns(pixels), nullptr).id, slot.id);
    EXPECT_FALSE(store.store(true, 4, 5, PixelRuns(pixels), nullptr).stored())
        << "pixels of another size";
    EXPECT_EQ(store.textureBytes(), 0u) << "nothing drawn yet";

    SDL_Texture* first = store.texture(slot);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(store.textureBytes(), 64u);
    Uint32 drawn = Drawn(renderer, surface, first);
    EXPECT_EQ(drawn & 0xFFFFFFu, 0x20A040u);
    for (long long f = 0; f < PieceStore::kIdleFrames; ++f) {
        store.endFrame();
    }
    EXPECT_EQ(store.texture(slot), first) << "drawn again in time";
    for (long long f = 0; f <= PieceStore::kIdleFrames; ++f) {
        store.endFrame();
    }
    EXPECT_EQ(store.textureBytes(), 0u) << "not drawn for a while";
    SDL_Texture* again = store.texture(slot);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Drawn(renderer, surface, again), drawn);
}

// Past the budget, the textures not drawn for a few frames go, those drawn longest ago first.
TEST_F(PieceStoreTest, PastTheBudgetTheLeastRecentlyDrawnGo) {
    TextureIds ids;
    PieceStore store(renderer, ids, TextureFormats{});
    std::vector<Uint32> pixels(16, 0xFF000000u);  // 64 bytes a texture
    std::vector<PieceStore::Slot> slots;
    for (int i = 0; i < 4; ++i) {
        slots.push_back(store.store(false, 4, 4, PixelRuns(pixels), nullptr));
    }
    store.setTextureBudget(128);
    auto pass = [&store](long long frames) {
        for (long long f = 0; f < frames; ++f) {
            store.endFrame();
        }
    };
    for (int i = 0; i < 4; ++i) {  // drawn in turn, each then left a while
        ASSERT_NE(store.texture(slots[i]), nullptr);
        pass(PieceStore::kBusyFrames + 1);
    }
    EXPECT_EQ(store.textureBytes(), 128u) << "the last two drawn are kept";

    SDL_Texture* last = store.texture(slots[3]);
    for (int i = 0; i < 3; ++i) {  // all four drawn in one frame
        store.texture(slots[i]);
    }
    pass(1);
    EXPECT_EQ(store.textureBytes(), 256u) << "pictures drawn lately stay past the budget";
    for (long long f = 0; f <= PieceStore::kBusyFrames; ++f) {
        EXPECT_EQ(store.texture(slots[3]), last);
        pass(1);
    }
    EXPECT_EQ(store.textureBytes(), 128u) << "the others, left a while, went down to the budget";
}

}  // namespace
}  // namespace tessera
