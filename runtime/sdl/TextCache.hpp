#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Assets.hpp"
#include "runtime/sdl/CanvasItem.hpp"

namespace tessera {

class Log;

// Texts rendered by SDL_ttf into white textures (tinted when drawn), cached by font, pixel size
// and text. Texts not drawn for a while are dropped once the cache is large. SDL_ttf starts
// with the first text, so that a screen without any starts sooner.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, Log& log, TextureIds& ids,
              std::vector<std::string> fontFolders);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
        std::uint64_t id = 0;  // the texture's serial number
        int width = 0;
        int height = 0;
    };
    // Null texture when the text is empty or no font could be opened.
    Texture get(const FontInfo& font, int pixelSize, const std::string& text);
    // Called once a frame: forgets texts that have not been drawn for a long time.
    void endFrame();

  private:
    struct Entry {
        Texture tex;
        long long lastUsed = 0;
    };
    using Key = std::tuple<bool, int, std::string>;  // bold, pixel size, text

    TTF_Font* font(bool bold, int pixelSize);
    bool startTtf();

    SDL_Renderer* renderer_;
    Log& log_;
    TextureIds& ids_;
    std::vector<std::string> folders_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    bool ttfTried_ = false;
    bool ttfReady_ = false;
    bool missingLogged_[2] = {false, false};
    long long frame_ = 0;
};

}  // namespace tessera
