#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/Assets.hpp"

namespace tessera {

class Log;

// Texts rendered by SDL_ttf into white textures (tinted when drawn), cached by font, pixel size
// and text. Texts not drawn for a while are dropped once the cache is large.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, Log& log, std::vector<std::string> fontFolders);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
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

    SDL_Renderer* renderer_;
    Log& log_;
    std::vector<std::string> folders_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    bool ttfReady_ = false;
    bool missingLogged_[2] = {false, false};
    long long frame_ = 0;
};

}  // namespace tessera
