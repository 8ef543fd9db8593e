#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

// The textures of the pieces of cut pictures (see PictureTiles.hpp) painted at one scale: one
// texture a piece, opaque pieces in the opaque format. A piece whose pixels were stored before is
// found again by its hashes and shares them.
class PieceStore {
  public:
    PieceStore(SDL_Renderer* renderer, TextureIds& ids, TextureFormats formats);
    ~PieceStore();
    PieceStore(const PieceStore&) = delete;
    PieceStore& operator=(const PieceStore&) = delete;

    struct Slot {
        SDL_Texture* texture = nullptr;  // null: it could not be stored
        std::uint64_t id = 0;
    };
    // Stores w x h pixels in the format of their kind. `hash` null: never shared.
    Slot store(bool opaque, int w, int h, const Uint32* pixels, const std::uint64_t* hash);
    std::size_t bytes() const { return bytes_; }

  private:
    using Key = std::array<std::uint64_t, 3>;  // kind, hashes

    SDL_Renderer* renderer_;
    TextureIds& ids_;
    TextureFormats formats_;
    std::vector<SDL_Texture*> textures_;
    std::map<Key, Slot> shared_;
    std::size_t bytes_ = 0;
};

}  // namespace tessera
