/*
 * Turns a text into a texture once and hands the same one back while it stays cached. A request
 * passes through the text cache, then the font cache, and on a miss in both reaches the font
 * files. Failures are cached like successes, so a text or font that cannot be made is not tried
 * again each frame. The counter that endFrame advances is the clock by which texts grow old.
 */
#include "runtime/sdl/TextCache.hpp"

#include "runtime/Journal.hpp"
#include "runtime/sdl/FontFiles.hpp"

namespace tessera {

namespace {

constexpr std::size_t kCacheLimit = 512;
// Counted in calls of endFrame: a text last used at frame 100 can go once the counter reaches 701,
// as 601 is the first difference above 600.
constexpr long long kKeepFrames = 600;
constexpr int kMaxPixelSize = 1024;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log, TextureIds& ids,
                     std::vector<std::string> fontFolders)
    : renderer_(renderer), log_(log), ids_(ids), folders_(std::move(fontFolders)) {}

bool TextCache::startTtf() {
    // There is one attempt only: a failure is logged once, and every later request ends here
    // without a texture.
    if (!ttfTried_) {
        ttfTried_ = true;
        ttfReady_ = TTF_Init() == 0;
        if (!ttfReady_) {
            log_.write(std::string("Text cannot be drawn: SDL_ttf does not start (") +
                       TTF_GetError() + ")");
        }
    }
    return ttfReady_;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : texts_) {
        SDL_DestroyTexture(entry.tex.texture);
    }
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, f] : fonts_) {
        if (f != nullptr) {
            TTF_CloseFont(f);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::font(bool bold, int pixelSize) {
    auto key = std::make_pair(bold, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* f = nullptr;
    const char* fileName = bold ? kBoldFontFile : kRegularFontFile;
    std::optional<std::string> path = FindFontFile(folders_, fileName);
    if (!path) {
        // Each new pixel size searches for the file again; one flag per weight keeps that from
        // repeating the message.
        if (!missingLogged_[bold ? 1 : 0]) {
            missingLogged_[bold ? 1 : 0] = true;
            std::string where;
            for (const std::string& folder : folders_) {
                where += (where.empty() ? "" : ", ") + folder;
            }
            log_.write(std::string("No font file ") + fileName + " in " + where +
                       ": texts in it are not drawn (install fonts-dejavu-core)");
        }
    } else {
        f = TTF_OpenFont(path->c_str(), pixelSize);
        if (f == nullptr) {
            log_.write("Cannot open the font " + *path + ": " + TTF_GetError());
        } else {
            TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        }
    }
    // A null is stored too, so a weight and size that failed is not searched for again while this
    // cache lives.
    fonts_[key] = f;
    return f;
}

TextCache::Texture TextCache::get(const FontInfo& info, int pixelSize, const std::string& text) {
    if (text.empty() || pixelSize <= 0 || pixelSize > kMaxPixelSize || !startTtf()) {
        return {};
    }
    Key key{info.bold, pixelSize, text};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    Texture tex;
    if (TTF_Font* f = font(info.bold, pixelSize)) {
        // Wrap width 0 breaks lines only at newlines in the text. White pixels let a colour
        // modulation give the exact colour wanted.
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (s != nullptr) {
            tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
            tex.width = s->w;
            tex.height = s->h;
            SDL_FreeSurface(s);
            if (tex.texture != nullptr) {
                SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
                tex.id = ids_.next();
            }
        }
    }
    texts_[key] = Entry{tex, frame_};
    return tex;
}

void TextCache::endFrame() {
    ++frame_;
    // Up to 512 entries stay however old they are. Beyond that only the old ones go, so the cache
    // can remain larger while its texts are in use.
    if (texts_.size() <= kCacheLimit) {
        return;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tessera
