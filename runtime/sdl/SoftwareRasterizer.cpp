/*
 * Turns draw lists into pixels in memory, keeping one surface, renderer and canvas between calls.
 * Drawing and sprite preparation both go through ensure, which builds the three on first use and
 * again when the asset registry or the size changes. draw leaves its pixels in the surface, render
 * reads them out as an image, and savePng hands that image on to be written.
 */
#include "runtime/sdl/SoftwareRasterizer.hpp"

#include <SDL.h>

#include "runtime/Journal.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/sdl/SdlCanvas.hpp"
#include "runtime/sdl/SurfaceImage.hpp"

namespace tessera {

namespace {

// Both sides at this limit, with 4 bytes a pixel, make a surface of 1 GiB.
constexpr int kMaxSide = 16384;

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

struct SoftwareRasterizer::Impl {
    Log& log;
    std::vector<std::string> fontFolders;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    const AssetRegistry* assets = nullptr;
    Size size;

    Impl(Log& l, std::vector<std::string> folders) : log(l), fontFolders(std::move(folders)) {
        SDL_SetHint("SDL_FRAMEBUFFER_ACCELERATION", "0");
    }
    ~Impl() { release(); }

    void release() {
        // Users go before what they use: the canvas draws through the renderer, and the renderer
        // writes into the surface.
        canvas.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        assets = nullptr;
    }

    bool ensure(const AssetRegistry& a, Size s, std::string* error) {
        // Checked before anything is released, so a refused size leaves the current canvas usable.
        if (s.width <= 0 || s.height <= 0 || s.width > kMaxSide || s.height > kMaxSide) {
            SetError(error, "the picture size " + std::to_string(s.width) + " x " +
                                std::to_string(s.height) + " cannot be drawn");
            return false;
        }
        // The registry is compared by address, not by content.
        if (canvas != nullptr && assets == &a && size == s) {
            return true;
        }
        release();
        surface =
            SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
        // Also catches a failed surface, since the renderer then stays null.
        if (renderer == nullptr) {
            SetError(error, std::string("the software renderer does not start: ") + SDL_GetError());
            release();
            return false;
        }
        canvas =
            std::make_unique<SdlCanvas>(renderer, a, log, fontFolders, surface->format->format);
        // The lambda holds this Impl's address, which stays put because the rasterizer owns it
        // through a pointer.
        canvas->setOutputSurface([this] { return surface; });
        assets = &a;
        size = s;
        return true;
    }
};

SoftwareRasterizer::SoftwareRasterizer(Log& log, std::vector<std::string> fontFolders)
    : impl_(std::make_unique<Impl>(log, std::move(fontFolders))) {}

SoftwareRasterizer::~SoftwareRasterizer() = default;

// One side of zero or less rejects the whole display size: 0 x 600 gives the port size.
Size RasterSize(const DrawList& list) {
    return list.guiSize.width > 0 && list.guiSize.height > 0 ? list.guiSize : list.portSize;
}

bool SoftwareRasterizer::draw(const DrawList& list, const AssetRegistry& assets, Size output,
                              std::string* error) {
    if (!impl_->ensure(assets, output, error)) {
        return false;
    }
    impl_->canvas->invalidate();  // a picture of its own, whatever was drawn before
    impl_->canvas->draw(list, output);
    // SDL may queue drawing commands; presenting carries them out, so the surface is complete when
    // render reads it.
    SDL_RenderPresent(impl_->renderer);
    return true;
}

std::optional<Image> SoftwareRasterizer::render(const DrawList& list, const AssetRegistry& assets,
                                                Size output, std::string* error) {
    if (!draw(list, assets, output, error)) {
        return std::nullopt;
    }
    std::optional<Image> img = ImageOfSurface(impl_->surface);
    if (!img) {
        SetError(error, std::string("the picture cannot be read: ") + SDL_GetError());
    }
    return img;
}

bool SoftwareRasterizer::savePng(const Runtime& rt, const std::string& path, std::string* error) {
    std::optional<Image> img = render(rt.drawList(), rt.assets(), RasterSize(rt.drawList()), error);
    return img && SavePng(*img, path, error);
}

void SoftwareRasterizer::prepareSprite(const Runtime& rt, SpriteId sprite, int frame) {
    Size output = rt.guiSize();
    // A failure is dropped silently here. What is prepared lasts only until a call with another
    // size or registry replaces the canvas.
    if (impl_->ensure(rt.assets(), output, nullptr)) {
        impl_->canvas->prepareSprite(sprite, frame, rt.portSpaceSize(), output);
    }
}

}  // namespace tessera
