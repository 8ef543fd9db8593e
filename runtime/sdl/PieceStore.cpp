#include "runtime/sdl/PieceStore.hpp"

namespace tessera {

PieceStore::PieceStore(SDL_Renderer* renderer, TextureIds& ids, TextureFormats formats)
    : renderer_(renderer), ids_(ids), formats_(formats) {}

PieceStore::~PieceStore() {
    for (SDL_Texture* t : textures_) {
        SDL_DestroyTexture(t);
    }
}

PieceStore::Slot PieceStore::store(bool opaque, int w, int h, const Uint32* pixels,
                                   const std::uint64_t* hash) {
    Key key{opaque ? 1u : 2u, hash != nullptr ? hash[0] : 0, hash != nullptr ? hash[1] : 0};
    if (hash != nullptr) {
        auto it = shared_.find(key);
        if (it != shared_.end()) {
            return it->second;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, opaque ? formats_.opaque : formats_.alpha,
                                             SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) {
        return {};
    }
    if (SDL_UpdateTexture(texture, nullptr, pixels, w * 4) != 0) {
        SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.push_back(texture);
    bytes_ += static_cast<std::size_t>(w) * h * 4;
    Slot slot{texture, ids_.next()};
    if (hash != nullptr) {
        shared_.emplace(key, slot);
    }
    return slot;
}

}  // namespace tessera
