/*
 * Answers the runtime's platform calls without a window or real time. Time advances only in
 * present, so a run's clock depends on the frames presented and not on the machine's speed.
 */
#include "runtime/headless/HeadlessBackend.hpp"

#include <cmath>

#include "runtime/Journal.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

HeadlessBackend::HeadlessBackend(Size display) : window_(display) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::setRasterizer(std::unique_ptr<Rasterizer> rasterizer) {
    rasterizer_ = std::move(rasterizer);
}

void HeadlessBackend::showMessageBox(const std::string& text) {
    if (log_ != nullptr) {
        log_->write("[message box] " + text);
    }
}

std::int64_t HeadlessBackend::clockMicros() {
    return clock_;
}

bool HeadlessBackend::openUrl(const std::string&) {
    return true;  // recorded by the runtime's journal; nothing is opened
}

void HeadlessBackend::playSound(SoundId, int) {}

// guiSize returns this same value, so a resize shows there at once.
void HeadlessBackend::setWindowSize(Size size) {
    window_ = size;
}

void HeadlessBackend::prepareSprite(SpriteId, int) {
    // Headless runs paint a sprite only when a screenshot needs it: most never take one.
}

FrameInput HeadlessBackend::poll(const Runtime&) {
    return FrameInput{};
}

void HeadlessBackend::present(const Runtime& rt) {
    // Each step is rounded to whole microseconds: at 1/60 s a frame adds 16667, and sixty frames
    // add 1000020.
    clock_ += static_cast<std::int64_t>(std::llround(rt.frameTime() * 1e6));
}

bool HeadlessBackend::saveScreenshot(const Runtime& rt, const std::string& path,
                                     std::string* error) {
    // Screenshots need a prior setRasterizer call; without one this reports failure and leaves no
    // file.
    if (rasterizer_ == nullptr) {
        if (error != nullptr) {
            *error = "this build has no rasterizer for screenshots";
        }
        return false;
    }
    return rasterizer_->savePng(rt, path, error);
}

}  // namespace tessera
