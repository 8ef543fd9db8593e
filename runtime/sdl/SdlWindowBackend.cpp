#include "runtime/sdl/SdlWindowBackend.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/Journal.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/sdl/FontFiles.hpp"
#include "runtime/sdl/Letterbox.hpp"
#include "runtime/sdl/PictureAhead.hpp"
#include "runtime/sdl/ScreenScroll.hpp"
#include "runtime/sdl/SdlCanvas.hpp"
#include "runtime/sdl/SoftwareRasterizer.hpp"
#include "runtime/sdl/SoundOpening.hpp"
#include "runtime/sdl/SoundPlayer.hpp"
#include "runtime/sdl/SpriteDiskCache.hpp"
#include "runtime/sdl/WindowPlatform.hpp"

namespace tessera {

namespace {

constexpr const char* kTitle = "Tessera";

// True when the renderer just made draws through an OpenGL that runs on the processor
// (Mesa's llvmpipe or softpipe, as on a machine or virtual display without a GPU).
bool OpenGlRunsOnTheCpu() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    SDL_Window* current = SDL_GL_GetCurrentWindow();
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // Only an OpenGL renderer leaves a current GL window behind. Without one there is no context
    // to ask, and the answer is false, as it is for renderers built on other graphics interfaces.
    if (current == nullptr || getString == nullptr) {
        return false;
    }
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) {
        return false;
    }
    std::string renderer(reinterpret_cast<const char*>(name));
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos ||
           renderer.find("Software Rasterizer") != std::string::npos;
}

// Window events after which what the window shows is lost or in doubt: the next frame is drawn
// whole and shown even when the game's picture did not change.
bool RepaintsWindow(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return true;
        default:
            return false;
    }
}

// SDL reports the back button of Android devices as SDLK_AC_BACK, so it works like Escape and
// Backspace.
bool IsBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

// The log is kept twice: attach() switches log_ to the runtime's, and detach() returns to
// bootLog_. The requested size is kept as asked for, before any fitting, for setWindowSize() to
// compare with.
SdlWindowBackend::SdlWindowBackend(Log& log, Size display, std::string dataDir)
    : log_(&log), bootLog_(&log), dataDir_(std::move(dataDir)), requested_(display) {}

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const SystemInfo& system, Log& log,
                                                         const std::string& dataDir) {
    std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend(log, system.display, dataDir));
    // A failed start destroys the backend here, and its destructor undoes just the steps that
    // start() had reached.
    if (!backend->start()) {
        return nullptr;
    }
    return backend;
}

bool SdlWindowBackend::StartVideo() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool SdlWindowBackend::start() {
    if (!StartVideo()) {
        log_->write(std::string("The window cannot be opened: ") + SDL_GetError() +
                    " (run with --headless where there is no display)");
        return false;
    }
    sdlStarted_ = true;
    Size size = fitToMonitor(requested_);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        log_->write(std::string("The window cannot be opened: ") + SDL_GetError());
        return false;
    }
    bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (chosen || MayHaveGpu()) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer_ != nullptr && !chosen && OpenGlRunsOnTheCpu()) {
        // OpenGL emulated on the processor costs several times what SDL's own software
        // renderer does; take that one unless the player chose a driver.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        log_->write(std::string("The window has no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        log_->write(std::string("Window renderer: ") + info.name + (vsync ? " (vsync)" : ""));
    }
    SDL_AddEventWatch(&SdlWindowBackend::Watch, this);
    watching_ = true;
    return true;
}

SdlWindowBackend::~SdlWindowBackend() {
    if (watching_) {
        SDL_DelEventWatch(&SdlWindowBackend::Watch, this);
    }
    soundOpening_.reset();
    sound_.reset();
    canvas_.reset();
    scroll_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

void SdlWindowBackend::offer(std::shared_ptr<PictureAhead> picture, Size port) {
    if (picture == nullptr) {
        return;
    }
    if (canvas_ == nullptr) {
        offered_.push_back(std::move(picture));
        return;
    }
    // Whether the window draws that space at the scale the picture was painted at.
    bool confirmed =
        SpriteTextures::ScaleKey(SdlCanvas::PaintScale(port, outputSize())) == picture->scaleKey();
    canvas_->sprites().offer(std::move(picture), confirmed);
}

void SdlWindowBackend::attach(Runtime& rt) {
    rt_ = &rt;
    log_ = &rt.log();
    canvas_ = std::make_unique<SdlCanvas>(renderer_, rt.assets(), rt.log(), FontFolders(dataDir_),
                                          SDL_GetWindowPixelFormat(window_));
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer draws into the window's surface, which keeps its pixels; the
    // accelerated ones draw into back buffers that are lost with every present.
    canvas_->setOutputKeepsPixels(software_);
    // The sprites preloaded while the loading screen shows are painted off the frame.
    if (int threads = SpritePaintingThreads(); threads > 0) {
        canvas_->paintInBackground(threads);
        paintsInBackground_ = true;
        if (SpritesDrawnOncePainted()) {
            canvas_->sprites().drawOncePainted();
        }
    }
    for (std::shared_ptr<PictureAhead>& picture : offered_) {
        canvas_->sprites().offer(std::move(picture));
    }
    offered_.clear();
    // Painted sprites are kept between runs, so that a second start paints nothing.
    if (std::string folder = SpriteCacheFolder(); !folder.empty()) {
        canvas_->sprites().keepOnDisk(std::make_unique<SpriteDiskCache>(folder));
    }
    if (!software_) {
        return;
    }
    scroll_ = ScreenScroll::For(window_);
    if (scroll_ != nullptr) {
        canvas_->setShownPixelMover([this](const FrameShift& shift) {
            scroll_->move(shift);
            return true;
        });
    } else {
        canvas_->setPixelMover([this](const FrameShift& shift) {
            SDL_Surface* surface = SDL_GetWindowSurface(window_);
            if (surface == nullptr || surface->format->BytesPerPixel != 4 ||
                SDL_LockSurface(surface) != 0) {
                return false;
            }
            ShiftPixels(surface, shift);
            SDL_UnlockSurface(surface);
            return true;
        });
    }
    canvas_->setOutputSurface([this] { return SDL_GetWindowSurface(window_); });
}

// SDL calls this as an event is posted and not when poll() takes it from the queue, so the flags
// change even while the game is not polling. That matters when a system puts the program in the
// background and stops its loop.
int SdlWindowBackend::Watch(void* self, SDL_Event* e) {
    auto* me = static_cast<SdlWindowBackend*>(self);
    switch (e->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            me->background_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            me->background_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e->window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    me->minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // A minimised window can come back maximised and not merely restored, so either
                // event ends the state.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    me->minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    me->hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                // A window that has to be painted is visible, so an expose event ends the hidden
                // state as well.
                case SDL_WINDOWEVENT_EXPOSED:
                    me->hidden_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    me->unfocused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    me->unfocused_ = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    // SDL ignores what a watch returns; the event still reaches the queue and handle().
    return 0;
}

bool SdlWindowBackend::paused() const {
    return minimised_ || hidden_ || unfocused_ || background_;
}

std::string SdlWindowBackend::pauseReasons() const {
    std::string reasons;
    const std::pair<bool, const char*> all[] = {{minimised_, "minimised"},
                                                {hidden_, "hidden"},
                                                {unfocused_, "not focused"},
                                                {background_, "in the background"}};
    for (const auto& [on, name] : all) {
        if (on) {
            // A window that is minimised and without the focus gives "minimised, not focused".
            reasons += (reasons.empty() ? "" : ", ") + std::string(name);
        }
    }
    return reasons;
}

void SdlWindowBackend::handle(const SDL_Event& e) {
    int winW = 1;
    int winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_SYSWMEVENT:
            if (scroll_ != nullptr && scroll_->lostPixels(e)) {
                repaint_ = true;  // part of the window was not there to be moved
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit_ = true;
            } else if (RepaintsWindow(e.window.event)) {
                repaint_ = true;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat == 0 && IsBackKey(e.key.keysym.sym)) {
                back_.press();
            } else if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) {
                toggleFullscreen();
            } else if (e.key.repeat == 0 && e.key.keysym.sym >= SDLK_a &&
                       e.key.keysym.sym <= SDLK_z) {
                keys_ += static_cast<char>('A' + (e.key.keysym.sym - SDLK_a));
            }
            break;
        case SDL_KEYUP:
            if (IsBackKey(e.key.keysym.sym)) {
                back_.release();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointer_.press(e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointer_.release(e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                pointer_.move(e.motion.x, e.motion.y);
            }
            break;
        case SDL_FINGERDOWN:
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                pointer_.press(e.tfinger.x * winW, e.tfinger.y * winH);
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                pointer_.move(e.tfinger.x * winW, e.tfinger.y * winH);
            }
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer_.release(e.tfinger.x * winW, e.tfinger.y * winH);
            }
            break;
        default:
            break;
    }
}

void SdlWindowBackend::toggleFullscreen() {
    // The desktop flag includes the bit for plain full screen, so the mask finds either mode.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log_->write(std::string("Full screen cannot be switched: ") + SDL_GetError());
    }
}

Size SdlWindowBackend::outputSize() const {
    int w = 0;
    int h = 0;
    // On a high-density display the output has more pixels than the window has units, so the
    // renderer is asked first. The window's size is the fallback, and the result is at least 1 by
    // 1, as callers divide by it or fit into it.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(window_, &w, &h);
    }
    return Size{std::max(w, 1), std::max(h, 1)};
}

// A window larger than the monitor's usable area is scaled down to fit, keeping its shape.
Size SdlWindowBackend::fitToMonitor(Size size) const {
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    // SDL gives a negative index when it cannot tell the display; the first one is used then.
    int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    SDL_Rect usable;
    // Without usable bounds the size is returned as it was asked for.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return size;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // The borders lie outside the size that SDL sets, so they are taken off the room there is.
    if (window_ != nullptr) {
        SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    }
    double roomW = std::max(1, usable.w - left - right);
    double roomH = std::max(1, usable.h - top - bottom);
    // The smallest ratio wins, and the 1.0 keeps a window from being enlarged. A request of 1920
    // by 1200 with room for 1600 by 900 gets 0.75 and becomes 1440 by 900.
    double scale = std::min({1.0, roomW / size.width, roomH / size.height});
    return Size{std::max(1, static_cast<int>(size.width * scale)),
                std::max(1, static_cast<int>(size.height * scale))};
}

void SdlWindowBackend::mapPointer(const Runtime& rt, double wx, double wy, double* vx,
                                  double* vy) const {
    int winW = 1;
    int winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    Size out = outputSize();
    // From window units to output pixels: in a window 800 wide with an output of 1600, a pointer
    // at 100 lies at 200.
    double ox = wx * out.width / std::max(winW, 1);
    double oy = wy * out.height / std::max(winH, 1);
    const View& v = rt.view(0);
    // The same fit and mapping that the canvas draws views with, so that the pointer hits what is
    // seen under it. Positions are given in the first view's coordinates, whichever view they lie
    // over.
    ViewMapping m{v.area, v.port, Letterbox::Fit(rt.portSpaceSize(), out)};
    *vx = m.toViewX(ox);
    *vy = m.toViewY(oy);
}

FrameInput SdlWindowBackend::poll(const Runtime& rt) {
    urls_.reap(log_);
    takeSound(false);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handle(e);
    }
    FrameInput in;
    TouchPointer::State p = pointer_.nextFrame();
    in.pointerDown = p.down;
    mapPointer(rt, p.x, p.y, &in.pointerX, &in.pointerY);
    in.backDown = back_.nextFrame();
    in.paused = paused();
    in.keys.swap(keys_);
    keys_.clear();
    if (in.paused != wasPaused_) {
        wasPaused_ = in.paused;
        log_->write(in.paused ? "The game is paused (" + pauseReasons() + ")" : "The game goes on");
    }
    in.quit = quit_;
    in.frameTime = pacer_.measure();
    if (trace_.on()) {
        frameScreen_ = rt.screenName();
    }
    trace_.mark(FramePhase::Input);
    return in;
}

// The frame is drawn into the renderer now and shown when its deadline comes (in
// waitForNextFrame): the time between two pictures on the screen is then the pacer's, however
// long each frame took to make, as a display's refresh would show them. Where the platform
// paces the frames, it is shown at once.
void SdlWindowBackend::present(const Runtime& rt) {
    trace_.mark(FramePhase::Update);
    sendFrame();  // a frame that was not waited for goes out before the next one is drawn
    framePending_ = true;
    if (canvas_ == nullptr || minimised_ || hidden_) {
        return;  // nothing to see: save the drawing
    }
    if (repaint_) {
        repaint_ = false;
        canvas_->invalidate();
    }
    // A frame whose picture did not change shows nothing new: the window keeps the last one.
    const DirtyRegion& dirty = canvas_->draw(rt.drawList(), outputSize());
    trace_.mark(FramePhase::Draw);
    if (!dirty.empty() || (scroll_ != nullptr && scroll_->moving())) {
        SDL_RenderFlush(renderer_);
        trace_.mark(FramePhase::Flush);
        unsent_ = dirty;
        hasUnsent_ = true;
    }
    if (FramesPacedByPlatform()) {
        sendFrame();
    }
}

// Once the first frame is shown, every sprite frame is asked for at the scale it shows at: the
// workers paint them (or read them from the cache) while the loading screen waits, instead of
// after its wait, when its preloading asks for them and the main menu needs them at once.
void SdlWindowBackend::paintAhead() {
    if (paintedAhead_ || !paintsInBackground_ || !hasShown_ || canvas_ == nullptr ||
        rt_ == nullptr) {
        return;
    }
    paintedAhead_ = true;
    const AssetRegistry& assets = rt_->assets();
    for (SpriteId s = 0; s < assets.spriteCount(); ++s) {
        for (int f = 0; f < assets.sprite(s)->frameCount; ++f) {
            canvas_->prepareSprite(s, f, rt_->portSpaceSize(), outputSize());
        }
    }
}

// Shows the frame drawn last, if it changed anything, and writes its line of the frame trace.
void SdlWindowBackend::sendFrame() {
    if (!framePending_) {
        return;
    }
    framePending_ = false;
    if (hasUnsent_) {
        hasUnsent_ = false;
        show(unsent_);
        hasShown_ = true;
        trace_.mark(FramePhase::Send);
        trace_.record(frameScreen_, true);
    } else {
        trace_.record(frameScreen_, false);
    }
    paintAhead();
}

// The software renderer draws into the window's surface: only the rectangles that changed are
// sent to the screen. The accelerated renderers show whole back buffers.
void SdlWindowBackend::show(const DirtyRegion& dirty) {
    if (!software_) {
        SDL_RenderPresent(renderer_);
    } else if (!ShowSurfaceFrame(window_, renderer_, dirty, scroll_.get())) {
        repaint_ = true;
    }
}

// The first frame (and the first after the pacer started afresh) has no deadline to keep: it is
// shown at once.
void SdlWindowBackend::waitForNextFrame() {
    if (pacer_.pacing()) {
        pacer_.wait();
        trace_.mark(FramePhase::Wait);
        sendFrame();
    } else {
        sendFrame();
        pacer_.wait();
        trace_.mark(FramePhase::Wait);
    }
}

bool SdlWindowBackend::saveScreenshot(const Runtime& rt, const std::string& path,
                                      std::string* error) {
    if (canvas_ == nullptr) {
        *error = "the window is not ready";
        return false;
    }
    Size out = outputSize();
    // Without this, an unchanged picture would draw nothing and leave nothing certain to read.
    canvas_->invalidate();  // a back buffer may have been lost with the last present
    canvas_->draw(rt.drawList(), out);
    Image img(out.width, out.height);
    // Read straight after drawing, with no present in between. Each row is the width times 4 bytes
    // long, with no padding.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             out.width * 4) != 0) {
        *error = std::string("the window's pixels cannot be read: ") + SDL_GetError();
        return false;
    }
    // Starts at the fourth byte, the alpha of the first pixel, and goes from pixel to pixel.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) {
        img.rgba[i] = 255;  // what is on screen is opaque
    }
    return SavePng(img, path, error);
}

void SdlWindowBackend::showMessageBox(const std::string& text) {
    log_->write("[message box] " + text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, text.c_str(), window_) != 0) {
        log_->write(std::string("The message box cannot be shown: ") + SDL_GetError());
    }
    pacer_.reset();  // the game waited for the box: no catching up afterwards
}

std::int64_t SdlWindowBackend::clockMicros() {
    return FramePacer::NowMicros();
}

bool SdlWindowBackend::openUrl(const std::string& url) {
    std::string why;
    if (!urls_.open(url, &why)) {
        log_->write(why);
        return false;
    }
    return true;
}

// The sound device is opened on a thread of its own from the first frame on (the sounds are all
// registered by then), once the platform says it may; a sound asked for before it is open
// waits for it.
void SdlWindowBackend::takeSound(bool wait) {
    // Asking to wait skips the question to the platform, since a sound is wanted right now.
    // Without a runtime there are no assets to open a device with, and nothing is started.
    if (!soundTried_ && rt_ != nullptr && (wait || SoundsReadyToOpen(rt_->assets()))) {
        // Set before the attempt, so the opening is started only once, whatever comes of it.
        soundTried_ = true;
        soundOpening_ = std::make_unique<SoundOpening>(rt_->assets());
    }
    if (sound_ == nullptr && soundOpening_ != nullptr) {
        sound_ = soundOpening_->take(*log_, wait);
        // If there is no player yet, the opening is kept and the next call asks it again.
        if (sound_ != nullptr) {
            soundOpening_.reset();
        }
    }
}

void SdlWindowBackend::detach() {
    // The opening was given the runtime's assets, so it has to be finished before the runtime is
    // let go. This also comes before the log is switched back, while log_ is still the runtime's.
    if (soundOpening_ != nullptr) {
        sound_ = soundOpening_->take(*log_, true);
        soundOpening_.reset();
    }
    soundTried_ = true;  // no assets to open a device with any more
    rt_ = nullptr;
    // The runtime's log may go away with the runtime; the first log takes messages again from here
    // on.
    log_ = bootLog_;
}

void SdlWindowBackend::playSound(SoundId sound, int priority) {
    // The first sound may hold the game up until the device is open. If there is no player after
    // that, the sound is dropped without an error.
    takeSound(true);
    if (sound_ != nullptr) {
        sound_->play(sound, priority);
    }
}

void SdlWindowBackend::setWindowSize(Size size) {
    if (size == requested_ || size.width <= 0 || size.height <= 0) {
        return;  // the same size again keeps what the player made of the window
    }
    // Remembered even when the window is left alone below, so asking for the same size again does
    // nothing.
    requested_ = size;
    if (WindowSizeFollowsPlatform() ||
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        return;
    }
    // The window exists by now, so the fit uses the display it is on and the real width of its
    // borders.
    Size fitted = fitToMonitor(size);
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
}

void SdlWindowBackend::prepareSprite(SpriteId sprite, int frame) {
    // Does nothing before attach() or after detach(), when there is no runtime to give the size of
    // the port space.
    if (canvas_ != nullptr && rt_ != nullptr) {
        canvas_->prepareSprite(sprite, frame, rt_->portSpaceSize(), outputSize());
    }
}

}  // namespace tessera
