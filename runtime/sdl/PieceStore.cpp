/*
 * Keeps packed pixels in numbered entries and makes SDL textures from them on demand. store()
 * hands out a slot, texture() turns it into a texture and stamps the entry with the current frame,
 * and endFrame(), to be called once a frame, drops textures by the age of that stamp. The list of
 * made textures, their count and their bytes must change together. Entries are never erased, so a
 * slot's index stays good as long as the store lives.
 */
#include "runtime/sdl/PieceStore.hpp"

#include <algorithm>

#include "runtime/sdl/SpriteTextures.hpp"

namespace tessera {

PieceStore::PieceStore(SDL_Renderer* renderer, TextureIds& ids, TextureFormats formats)
    : renderer_(renderer), ids_(ids), formats_(formats) {}

// The renderer must still exist here, since destroying an SDL renderer destroys its textures as
// well.
PieceStore::~PieceStore() {
    for (std::uint32_t i : made_) {
        SDL_DestroyTexture(entries_[i].texture);
    }
}

PieceStore::Slot PieceStore::store(bool opaque, int w, int h, PixelRuns pixels,
                                   const std::uint64_t* hash) {
    if (w <= 0 || h <= 0 || pixels.count() != static_cast<std::size_t>(w) * h) {
        return {};
    }
    Key key{opaque ? 1u : 2u, hash != nullptr ? hash[0] : 0, hash != nullptr ? hash[1] : 0};
    if (hash != nullptr) {
        auto it = shared_.find(key);
        if (it != shared_.end()) {
            // The caller gets the slot of the first copy, with the same id, and the pixels passed
            // in are dropped.
            return it->second;
        }
    }
    packedBytes_ += pixels.bytes();
    entries_.push_back(Entry{opaque, w, h, std::move(pixels), nullptr, frame_});
    Slot slot{this, static_cast<std::uint32_t>(entries_.size() - 1), ids_.next()};
    if (hash != nullptr) {
        shared_.emplace(key, slot);
    }
    return slot;
}

SDL_Texture* PieceStore::texture(const Slot& slot) {
    if (slot.store != this || slot.index >= entries_.size()) {
        return nullptr;
    }
    Entry& e = entries_[slot.index];
    e.lastUsed = frame_;
    if (e.texture != nullptr) {
        return e.texture;
    }
    // If this fails, the entry stays without a texture and the next call tries again.
    e.texture = MakeTexture(renderer_, e.pixels, e.width, e.height,
                            e.opaque ? formats_.opaque : formats_.alpha, e.opaque);
    if (e.texture != nullptr) {
        made_.push_back(slot.index);
        textureBytes_ += static_cast<std::size_t>(e.width) * e.height * 4;
        ++textures_;
    }
    return e.texture;
}

// The emptied entry stays in place so that later indices don't shift. A shared entry must not come
// here: its key would still lead new pieces to a slot without pixels.
void PieceStore::release(const Slot& slot) {
    if (slot.store != this || slot.index >= entries_.size()) {
        return;
    }
    Entry& e = entries_[slot.index];
    if (e.texture != nullptr) {
        dropTexture(e);
        std::erase(made_, slot.index);
    }
    packedBytes_ -= e.pixels.bytes();
    e.pixels = PixelRuns();
}

// Leaves `made_` to the caller, because endFrame() calls this while it is going through that list.
void PieceStore::dropTexture(Entry& e) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    textureBytes_ -= static_cast<std::size_t>(e.width) * e.height * 4;
    --textures_;
}

void PieceStore::endFrame() {
    ++frame_;
    std::erase_if(made_, [this](std::uint32_t i) {
        Entry& e = entries_[i];
        // A texture last used in frame 10 is kept while the count is at most 130 and dropped at
        // 131.
        if (frame_ - e.lastUsed <= kIdleFrames) {
            return false;
        }
        dropTexture(e);
        return true;
    });
    if (textureBytes_ <= budget_) {
        return;
    }
    // Past the budget, the textures drawn longest ago go first, down to those drawn a few
    // frames ago: a picture drawn every other frame is not made again each time.
    std::vector<std::uint32_t> idle;
    // Textures used within the last kBusyFrames are not candidates, so the total may stay above
    // the budget when they alone exceed it.
    for (std::uint32_t i : made_) {
        if (frame_ - entries_[i].lastUsed > kBusyFrames) {
            idle.push_back(i);
        }
    }
    std::sort(idle.begin(), idle.end(), [this](std::uint32_t a, std::uint32_t b) {
        return entries_[a].lastUsed < entries_[b].lastUsed;
    });
    for (std::size_t k = 0; k < idle.size() && textureBytes_ > budget_; ++k) {
        dropTexture(entries_[idle[k]]);
    }
    std::erase_if(made_, [this](std::uint32_t i) { return entries_[i].texture == nullptr; });
}

}  // namespace tessera
