#pragma once

#include <memory>

#include "runtime/Backend.hpp"

namespace tessera {

class Journal;
class Log;

// The backend of tests, tools and scripted runs: no window, exactly 1/60 s per frame, every
// service recorded. With a rasterizer it can also save what a frame drew as a PNG.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(Size display);
    ~HeadlessBackend() override;

    void setRasterizer(std::unique_ptr<Rasterizer> rasterizer);
    // Where message boxes are written (they never wait for a click here).
    void setLog(Log* log) { log_ = log; }

    // Platform
    void showMessageBox(const std::string& text) override;
    std::int64_t clockMicros() override;
    bool openUrl(const std::string& url) override;
    void playSound(SoundId sound, int priority) override;
    void setWindowSize(Size size) override;
    void prepareSprite(SpriteId sprite, int frame) override;
    Size guiSize() const override { return window_; }

    // Backend
    FrameInput poll(const Runtime& rt) override;
    void present(const Runtime& rt) override;
    void waitForNextFrame() override {}
    bool saveScreenshot(const Runtime& rt, const std::string& path, std::string* error) override;
    bool headless() const override { return true; }

  private:
    Size window_;
    std::int64_t clock_ = 0;
    std::unique_ptr<Rasterizer> rasterizer_;
    Log* log_ = nullptr;
};

}  // namespace tessera
