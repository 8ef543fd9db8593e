#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/Assets.hpp"
#include "runtime/DrawList.hpp"
#include "runtime/Journal.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/ScreenScroll.hpp"
#include "runtime/sdl/SdlCanvas.hpp"

namespace tessera::testing {

// A canvas that draws frames into a real X11 window with SDL's software renderer, and shows them
// as the game's window does: only what changed is sent, and a moved list's pixels are moved on
// the screen. What the screen shows is read back from the display server. Not ready where there
// is no X11 window to draw in.
class WindowScreen {
  public:
    WindowScreen(const AssetRegistry& assets, Size size, Log& log) : size_(size) {
        window_ = SDL_CreateWindow("Tessera", 0, 0, size.width, size.height, SDL_WINDOW_SHOWN);
        renderer_ =
            window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        scroll_ = ScreenScroll::For(window_);
        shown_ =
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
        if (renderer_ == nullptr || scroll_ == nullptr || shown_ == nullptr) {
            return;
        }
        canvas_ = std::make_unique<SdlCanvas>(renderer_, assets, log, FontFolders({}),
                                              SDL_GetWindowPixelFormat(window_));
        canvas_->setShownPixelMover([this](const FrameShift& shift) {
            scroll_->move(shift);
            ++shifts_;
            return true;
        });
        canvas_->setOutputSurface([this] { return SDL_GetWindowSurface(window_); });
    }
    ~WindowScreen() {
        canvas_.reset();
        scroll_.reset();
        if (shown_ != nullptr) {
            SDL_FreeSurface(shown_);
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }
    WindowScreen(const WindowScreen&) = delete;
    WindowScreen& operator=(const WindowScreen&) = delete;

    bool ready() const { return canvas_ != nullptr; }
    int shifts() const { return shifts_; }
    SdlCanvas& canvas() { return *canvas_; }

    // Draws a frame and shows it; with `whole`, as if nothing had been drawn before.
    const DirtyRegion& draw(const DrawList& list, bool whole) {
        if (whole) {
            canvas_->invalidate();
        }
        const DirtyRegion& dirty = canvas_->draw(list, size_);
        SDL_RenderFlush(renderer_);
        if (!ShowSurfaceFrame(window_, renderer_, dirty, scroll_.get())) {
            canvas_->invalidate();
        }
        return dirty;
    }

    // What the screen shows of the window now.
    const SDL_Surface* surface() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE) {
            return shown_;
        }
        Display* display = info.info.x11.display;
        XSync(display, False);
        XImage* image =
            XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(size_.width),
                      static_cast<unsigned>(size_.height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return shown_;
        }
        bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                     SDL_BYTEORDER == SDL_LIL_ENDIAN;
        for (int y = 0; y < size_.height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(shown_->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * shown_->pitch);
            const char* from = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
            for (int x = 0; x < size_.width; ++x) {
                Uint32 pixel = 0;
                if (plain) {
                    std::memcpy(&pixel, from + static_cast<std::ptrdiff_t>(x) * 4, 4);
                } else {
                    pixel = static_cast<Uint32>(XGetPixel(image, x, y));
                }
                row[x] = pixel & 0xFFFFFFu;
            }
        }
        XDestroyImage(image);
        return shown_;
    }

  private:
    Size size_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ScreenScroll> scroll_;
    std::unique_ptr<SdlCanvas> canvas_;
    SDL_Surface* shown_ = nullptr;
    int shifts_ = 0;
};

}  // namespace tessera::testing
