#include "runtime/sdl/ScreenScroll.hpp"

#include <SDL_syswm.h>

#include <vector>

namespace tessera {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

class XScroll : public ScreenScroll {
  public:
    XScroll(SDL_Window* window, Display* display, Window xwindow)
        : window_(window), display_(display), xwindow_(xwindow) {
        XGCValues values;
        values.graphics_exposures = True;  // told what could not be copied
        gc_ = XCreateGC(display_, xwindow_, GCGraphicsExposures, &values);
        // What could not be copied comes as an X event that SDL passes on only as a window
        // system event.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
    ~XScroll() override { XFreeGC(display_, gc_); }

    void move(const FrameShift& shift) override { moves_.push_back(shift); }
    bool moving() const override { return !moves_.empty(); }
    void drop() override { moves_.clear(); }

    void send() override {
        int w = 0;
        int h = 0;
        SDL_GetWindowSizeInPixels(window_, &w, &h);
        for (const FrameShift& shift : moves_) {
            SDL_Rect from;
            SDL_Rect to;
            if (MovedPart(shift, SDL_Rect{0, 0, w, h}, &from, &to)) {
                XCopyArea(display_, xwindow_, xwindow_, gc_, from.x, from.y,
                          static_cast<unsigned>(from.w), static_cast<unsigned>(from.h), to.x, to.y);
            }
        }
        moves_.clear();
    }

    bool lostPixels(const SDL_Event& e) const override {
        return e.type == SDL_SYSWMEVENT && e.syswm.msg != nullptr &&
               e.syswm.msg->subsystem == SDL_SYSWM_X11 &&
               e.syswm.msg->msg.x11.event.type == GraphicsExpose &&
               e.syswm.msg->msg.x11.event.xgraphicsexpose.drawable == xwindow_;
    }

  private:
    SDL_Window* window_;
    Display* display_;
    Window xwindow_;
    GC gc_;
    std::vector<FrameShift> moves_;
};

}  // namespace

std::unique_ptr<ScreenScroll> ScreenScroll::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Only the window's own framebuffer is sent in parts: one kept in a texture of another
    // renderer is shown whole, over the moved pixels.
    if (SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE) != SDL_FALSE) {
        return nullptr;
    }
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr) {
        return nullptr;
    }
    return std::make_unique<XScroll>(window, info.info.x11.display, info.info.x11.window);
}

#else

std::unique_ptr<ScreenScroll> ScreenScroll::For(SDL_Window*) {
    return nullptr;
}

#endif

bool ShowSurfaceFrame(SDL_Window* window, SDL_Renderer* renderer, const DirtyRegion& dirty,
                      ScreenScroll* scroll) {
    if (!dirty.whole()) {
        if (scroll != nullptr) {
            scroll->send();  // the screen moves what it shows; the new pixels go over it
        }
        const std::vector<SDL_Rect>& rects = dirty.rects();
        if (rects.empty() || SDL_UpdateWindowSurfaceRects(window, rects.data(),
                                                          static_cast<int>(rects.size())) == 0) {
            return true;
        }
        if (scroll != nullptr) {
            return false;  // the surface holds only what was drawn again where pixels moved
        }
    }
    if (scroll != nullptr) {
        scroll->drop();
    }
    SDL_RenderPresent(renderer);
    return true;
}

}  // namespace tessera
