#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/sdl/CanvasItem.hpp"
#include "runtime/sdl/PixelRuns.hpp"

namespace tessera {

// The pictures of the sprites painted at one scale, and of the pieces of cut pictures (see
// PictureTiles.hpp), kept packed. A picture's texture is made when it is drawn, and dropped
// again once it has not been drawn for a while: memory holds the textures of what is on screen
// and the packed pixels of the rest. A piece whose pixels were stored before is found again by
// its hashes and shares them.
class PieceStore {
  public:
    PieceStore(SDL_Renderer* renderer, TextureIds& ids, TextureFormats formats);
    ~PieceStore();
    PieceStore(const PieceStore&) = delete;
    PieceStore& operator=(const PieceStore&) = delete;

    struct Slot {
        PieceStore* store = nullptr;  // null: nothing stored
        std::uint32_t index = 0;
        std::uint64_t id = 0;  // the serial number of its texture, whenever that is made

        bool stored() const { return store != nullptr; }
    };
    // Stores w x h pixels in the format of their kind (opaque: without blending). `hash` null:
    // never shared.
    Slot store(bool opaque, int w, int h, PixelRuns pixels, const std::uint64_t* hash);
    // The slot's texture, made from its pixels if it has none now; null if it cannot be made.
    SDL_Texture* texture(const Slot& slot);
    // Forgets a picture that is not shared: its pixels and its texture.
    void release(const Slot& slot);
    // Drops the textures that have not been drawn for a while, and past the budget those drawn
    // longest ago (never those drawn in the last few frames).
    void endFrame();
    void setTextureBudget(std::size_t bytes) { budget_ = bytes; }

    std::size_t bytes() const { return packedBytes_; }  // of the packed pixels
    std::size_t textureBytes() const { return textureBytes_; }
    int textures() const { return textures_; }

    // Frames a texture stays made without being drawn; past the budget, frames it stays made
    // at least.
    static constexpr long long kIdleFrames = 120;
    static constexpr long long kBusyFrames = 8;

  private:
    using Key = std::array<std::uint64_t, 3>;  // kind, hashes
    struct Entry {
        bool opaque = false;
        int width = 0;
        int height = 0;
        PixelRuns pixels;
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };

    void dropTexture(Entry& e);

    SDL_Renderer* renderer_;
    TextureIds& ids_;
    TextureFormats formats_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> made_;  // entries that have a texture now
    std::map<Key, Slot> shared_;
    long long frame_ = 0;
    std::size_t packedBytes_ = 0;
    std::size_t textureBytes_ = 0;
    std::size_t budget_ = SIZE_MAX;
    int textures_ = 0;
};

}  // namespace tessera
