#pragma once

#include <SDL.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/SdlCanvas.hpp"

namespace tessera::testing {

// A canvas on a surface of the window's format, drawn as the window draws: each frame repaints
// only what changed since the last, moving the last frame's pixels where a view moved whole.
class SurfaceScreen {
  public:
    SurfaceScreen(const AssetRegistry& assets, Size size, Log& log) : size_(size) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ != nullptr) {
            canvas_ = std::make_unique<SdlCanvas>(renderer_, assets, log, FontFolders({}),
                                                  SDL_PIXELFORMAT_RGB888);
            canvas_->setPixelMover([this](const FrameShift& shift) {
                ShiftPixels(surface_, shift);
                ++shifts_;
                return true;
            });
            canvas_->setOutputSurface([this] { return surface_; });
        }
    }
    ~SurfaceScreen() {
        canvas_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    SurfaceScreen(const SurfaceScreen&) = delete;
    SurfaceScreen& operator=(const SurfaceScreen&) = delete;

    bool ready() const { return canvas_ != nullptr; }
    int shifts() const { return shifts_; }
    Size size() const { return size_; }
    const SDL_Surface* surface() const { return surface_; }
    SdlCanvas& canvas() { return *canvas_; }
    // Draws a frame; with `whole`, as if nothing had been drawn before.
    const DirtyRegion& draw(const DrawList& list, bool whole) {
        if (whole) {
            canvas_->invalidate();
        }
        const DirtyRegion& dirty = canvas_->draw(list, size_);
        SDL_RenderFlush(renderer_);
        return dirty;
    }

  protected:
    SDL_Surface* drawnSurface() { return surface_; }

  private:
    Size size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    int shifts_ = 0;
};

// A canvas on a surface whose frames are shown on a second picture that plays the display
// server of an X11 window: a moved list's pixels are moved there, where they are shown, and
// only the parts the canvas sends are copied to it from the surface, which keeps its old pixels
// where the list moved.
class DisplayScreen : public SurfaceScreen {
  public:
    DisplayScreen(const AssetRegistry& assets, Size size, Log& log)
        : SurfaceScreen(assets, size, log) {
        display_ =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
        if (SurfaceScreen::ready()) {
            canvas().setShownPixelMover([this](const FrameShift& shift) {
                moves_.push_back(shift);
                return true;
            });
        }
    }
    ~DisplayScreen() {
        if (display_ != nullptr) {
            SDL_FreeSurface(display_);
        }
    }
    DisplayScreen(const DisplayScreen&) = delete;
    DisplayScreen& operator=(const DisplayScreen&) = delete;

    bool ready() const { return SurfaceScreen::ready() && display_ != nullptr; }
    int shifts() const { return shifts_; }
    // What the display shows.
    const SDL_Surface* surface() const { return display_; }
    // Draws a frame and shows it: the display moves its pixels, then the sent parts go over them.
    const DirtyRegion& draw(const DrawList& list, bool whole) {
        const DirtyRegion& sent = SurfaceScreen::draw(list, whole);
        for (const FrameShift& shift : moves_) {
            ShiftPixels(display_, shift);
            ++shifts_;
        }
        moves_.clear();
        for (SDL_Rect part : sent.rects()) {
            SDL_BlitSurface(drawnSurface(), &part, display_, &part);
        }
        return sent;
    }

  private:
    SDL_Surface* display_ = nullptr;
    std::vector<FrameShift> moves_;
    int shifts_ = 0;
};

// The first pixel where two pictures differ in colour, or "" when they are the same;
// `what` names the first picture, `against` the second.
inline std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b,
                                   const std::string& what, const std::string& against) {
    if (a->w != b->w || a->h != b->h) {
        std::ostringstream out;
        out << what << " is " << a->w << " x " << a->h << ", " << against << " " << b->w << " x "
            << b->h;
        return out.str();
    }
    auto rgb = [](const SDL_Surface* s, int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 bl = 0;
        SDL_GetRGB(pixel, s->format, &r, &g, &bl);
        return static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | bl;
    };
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa = rgb(a, x, y);
            Uint32 pb = rgb(b, x, y);
            if (pa != pb) {
                std::ostringstream out;
                out << "(" << x << ", " << y << "): " << std::hex << pa << " " << what << ", " << pb
                    << " " << against;
                return out.str();
            }
        }
    }
    return "";
}

}  // namespace tessera::testing
