/*
 * Keeps sprites, fonts and sounds in vectors and hands out each entry's index as its id; entries
 * are never removed, so an id stays valid. Lookups return pointers into those vectors, so adding
 * another entry of the same kind can invalidate a pointer obtained earlier.
 */
#include "runtime/Assets.hpp"

namespace tessera {

SpriteId AssetRegistry::addSprite(SpriteInfo info) {
    sprites_.push_back(std::move(info));
    return static_cast<SpriteId>(sprites_.size() - 1);
}

FontId AssetRegistry::addFont(FontInfo info) {
    fonts_.push_back(std::move(info));
    return static_cast<FontId>(fonts_.size() - 1);
}

SoundId AssetRegistry::addSound(SoundInfo info) {
    // A finished sound needs no synthesiser: with `made` already filled, sound() does not reach
    // the null function.
    sounds_.push_back(SoundSlot{nullptr, std::move(info)});
    return static_cast<SoundId>(sounds_.size() - 1);
}

SoundId AssetRegistry::addSound(SoundSynthesizer synthesize) {
    sounds_.push_back(SoundSlot{std::move(synthesize), std::nullopt});
    return static_cast<SoundId>(sounds_.size() - 1);
}

const SpriteInfo* AssetRegistry::sprite(SpriteId id) const {
    if (id < 0 || id >= spriteCount()) {
        return nullptr;
    }
    return &sprites_[static_cast<std::size_t>(id)];
}

const FontInfo* AssetRegistry::font(FontId id) const {
    if (id < 0 || id >= fontCount()) {
        return nullptr;
    }
    return &fonts_[static_cast<std::size_t>(id)];
}

const SoundInfo* AssetRegistry::sound(SoundId id) const {
    if (id < 0 || id >= soundCount()) {
        return nullptr;
    }
    // The slot is mutable, so this const method can store the samples and later requests reuse
    // them.
    SoundSlot& slot = sounds_[static_cast<std::size_t>(id)];
    if (!slot.made) {
        slot.made = slot.synthesize();
    }
    return &*slot.made;
}

bool AssetRegistry::soundMade(SoundId id) const {
    return id >= 0 && id < soundCount() && sounds_[static_cast<std::size_t>(id)].made.has_value();
}

// Searches in order of registration, so the first of two sprites with the same name wins.
SpriteId AssetRegistry::findSprite(const std::string& name) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        if (sprites_[i].name == name) {
            return static_cast<SpriteId>(i);
        }
    }
    return kNoSprite;
}

}  // namespace tessera
