// In the web build PNG files go through SDL_image, which the page is built with (and whose
// codecs it builds in).
#include <SDL.h>
#include <SDL_image.h>

#include "runtime/sdl/PngFiles.hpp"
#include "runtime/sdl/SurfaceImage.hpp"

namespace tessera {

namespace {

// A null `error` means the caller doesn't want the reason.
void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (!image.holdsEveryPixel()) {
        SetError(error, "the picture is empty");
        return false;
    }
    // The surface borrows the picture's pixels instead of copying them, so the picture must
    // outlive it. SDL takes a pointer to non-const, but saving only reads. RGBA32 means the bytes
    // lie in the order R, G, B, A on either byte order, which matches rows of width * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SetError(error, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // Frees the surface alone; the borrowed pixels stay with the picture.
    SDL_FreeSurface(surface);
    if (!ok) {
        SetError(error, std::string("cannot write the PNG: ") + IMG_GetError());
    }
    return ok;
}

std::optional<Image> LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        SetError(error, std::string("cannot read ") + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // The surface is freed whether or not the conversion worked. A failed conversion leaves `img`
    // empty, and that is what the caller gets, along with SDL's reason.
    std::optional<Image> img = ImageOfSurface(surface);
    SDL_FreeSurface(surface);
    if (!img) {
        SetError(error, std::string("cannot convert ") + path + ": " + SDL_GetError());
    }
    return img;
}

}  // namespace tessera
