#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Backend.hpp"
#include "runtime/sdl/DirtyRegion.hpp"
#include "runtime/sdl/FramePacer.hpp"
#include "runtime/sdl/FrameTrace.hpp"
#include "runtime/sdl/TouchPointer.hpp"
#include "runtime/sdl/UrlOpener.hpp"

namespace tessera {

class PictureAhead;
class ScreenScroll;
class SdlCanvas;
class Log;
class SoundOpening;
class SoundPlayer;

// The desktop window: a resizable window that shows the port space letterboxed, mouse and touch
// as the primary pointer (a touch screen: it moves only while down), Escape, Backspace and the
// Android back key as the back key, "paused" while minimised, hidden, unfocused or in the
// background, F11 for full screen, frames paced to 60 per second.
class SdlWindowBackend : public Backend {
  public:
    // Null when SDL or the window cannot be started; the log says why.
    static std::unique_ptr<SdlWindowBackend> Open(const SystemInfo& system, Log& log,
                                                  const std::string& dataDir);
    ~SdlWindowBackend() override;
    // Starts SDL's video and events (again: SDL counts the starts) with the window's hints.
    static bool StartVideo();

    // A frame painted ahead for the window's first frames (see PictureAhead), for a sprite
    // drawn in a port space of the size given.
    void offer(std::shared_ptr<PictureAhead> picture, Size port);
    // The runtime this window serves: its log, its assets and its views.
    void attach(Runtime& rt);
    void detach() override;

    // Platform
    void showMessageBox(const std::string& text) override;
    std::int64_t clockMicros() override;
    bool openUrl(const std::string& url) override;
    void playSound(SoundId sound, int priority) override;
    void setWindowSize(Size size) override;
    void prepareSprite(SpriteId sprite, int frame) override;
    Size guiSize() const override { return requested_; }

    // Backend
    FrameInput poll(const Runtime& rt) override;
    void present(const Runtime& rt) override;
    void waitForNextFrame() override;
    bool saveScreenshot(const Runtime& rt, const std::string& path, std::string* error) override;
    bool headless() const override { return false; }

  private:
    SdlWindowBackend(Log& log, Size display, std::string dataDir);
    bool start();
    void handle(const SDL_Event& e);
    void toggleFullscreen();
    Size outputSize() const;
    Size fitToMonitor(Size size) const;
    void mapPointer(const Runtime& rt, double wx, double wy, double* vx, double* vy) const;
    void sendFrame();
    void show(const DirtyRegion& dirty);
    void takeSound(bool wait);
    void paintAhead();
    bool paused() const;
    std::string pauseReasons() const;
    static int Watch(void* self, SDL_Event* e);

    Log* log_;
    Log* bootLog_;  // the log of the window's own start, and once the runtime has gone
    Runtime* rt_ = nullptr;
    std::string dataDir_;
    Size requested_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<ScreenScroll> scroll_;  // moves shown pixels on the screen, where it can
    std::vector<std::shared_ptr<PictureAhead>> offered_;  // until there is a canvas
    std::unique_ptr<SoundOpening> soundOpening_;
    std::unique_ptr<SoundPlayer> sound_;
    bool soundTried_ = false;
    bool paintsInBackground_ = false;
    bool paintedAhead_ = false;
    bool sdlStarted_ = false;
    bool watching_ = false;
    FramePacer pacer_;
    FrameTrace trace_;
    std::string frameScreen_;    // the screen this frame draws (it may change at the frame's end)
    bool framePending_ = false;  // a frame was presented and not yet sent
    bool hasUnsent_ = false;     // it changed the picture: `unsent_` is still to be shown
    DirtyRegion unsent_;
    bool hasShown_ = false;  // the window has shown its first frame
    UrlOpener urls_;
    TouchPointer pointer_;
    KeyLevel back_;
    std::string keys_;  // letters pressed since the last frame
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool quit_ = false;
    bool wasPaused_ = false;
    bool repaint_ = true;    // the window's pixels are lost or in doubt
    bool software_ = false;  // SDL's software renderer, drawing into the window's surface
    // Written by the event watch, which may run on another thread.
    std::atomic<bool> minimised_{false};
    std::atomic<bool> hidden_{false};
    std::atomic<bool> unfocused_{false};
    std::atomic<bool> background_{false};
};

}  // namespace tessera
