#include "runtime/LocalAdService.hpp"

#include <cmath>

#include "runtime/IniStorage.hpp"

namespace tessera {

namespace {

std::string Num(double v) {
    return IniStorage::FormatNumber(v);
}

std::string At(double x, double y) {
    return Num(x) + " " + Num(y);
}

}  // namespace

LocalAdService::LocalAdService(Runtime& rt, LocalAdArt art, std::function<bool()> failLoads)
    : rt_(rt), art_(art), failLoads_(std::move(failLoads)) {}

// A standard 320 x 50 phone banner fills 320 of a phone's 360 density-independent pixels, so
// the placeholder keeps that share of the layer's width and the banner's aspect ratio.
double LocalAdService::width() const {
    return std::floor(rt_.guiSize().width * 320.0 / 360.0);
}

double LocalAdService::height() const {
    return std::floor(rt_.guiSize().width * 50.0 / 360.0);
}

void LocalAdService::record(const std::string& entry) {
    rt_.journal().add(Journal::kAds, entry);
}

void LocalAdService::setUp(const std::string& bannerUnitId, const std::string& interstitialUnitId) {
    record("setUp banner=" + bannerUnitId + " interstitial=" + interstitialUnitId);
    interstitialUnitId_ = interstitialUnitId;
    bannerShown_ = true;
    bannerX_ = (rt_.guiSize().width - width()) / 2;
    bannerY_ = rt_.guiSize().height;
}

double LocalAdService::bannerWidth() {
    double w = width();
    record("banner.width " + Num(w));
    return w;
}

double LocalAdService::bannerHeight() {
    double h = height();
    record("banner.height " + Num(h));
    return h;
}

void LocalAdService::moveBanner(double x, double y) {
    record("banner.move " + At(x, y));
    bannerX_ = x;
    bannerY_ = y;
}

void LocalAdService::loadInterstitial() {
    requestLoad("interstitial.load " + interstitialUnitId_);
}

void LocalAdService::requestLoad(const std::string& entry) {
    if (loadCountdown_ >= 0) {
        record(entry + " (already loading)");
        return;
    }
    record(entry);
    loadCountdown_ = kLoadFrames;
}

void LocalAdService::showInterstitial() {
    if (cardShown_) {
        record("interstitial.show (already shown)");
        return;
    }
    if (!loaded_) {
        record("interstitial.show (none loaded)");
        return;
    }
    record("interstitial.show");
    loaded_ = false;
    cardShown_ = true;
    cardPressSeen_ = false;
}

void LocalAdService::enableBuiltInAds(double x, double y) {
    record("ad0.enable " + At(x, y));
    bannerShown_ = true;
    bannerX_ = x;
    bannerY_ = y;
}

void LocalAdService::moveBuiltInAd(double x, double y) {
    record("ad0.move " + At(x, y));
    bannerX_ = x;
    bannerY_ = y;
}

double LocalAdService::builtInAdWidth() {
    double w = width();
    record("ad0.width " + Num(w));
    return w;
}

double LocalAdService::builtInAdHeight() {
    double h = height();
    record("ad0.height " + Num(h));
    return h;
}

// While the card is shown it takes every pointer event; a press and release close it. A
// release of a press that began before the card appeared does not count as a tap on it.
bool LocalAdService::capturePointer(const InputState& input) {
    if (!cardShown_) {
        return false;
    }
    if (input.pressed) {
        cardPressSeen_ = true;
    }
    if (input.released && cardPressSeen_) {
        closeCard();
    }
    return true;
}

bool LocalAdService::captureBackKey(const InputState& input) {
    if (!cardShown_) {
        return false;
    }
    if (input.backReleased) {
        closeCard();
    }
    return true;
}

void LocalAdService::closeCard() {
    record("interstitial.closed");
    cardShown_ = false;
    cardPressSeen_ = false;
    // Like a mediation service, the next interstitial is cached as soon as one is dismissed.
    requestLoad("interstitial.load " + interstitialUnitId_ + " (after close)");
}

void LocalAdService::step() {
    if (loadCountdown_ < 0) {
        return;
    }
    if (--loadCountdown_ <= 0) {
        loadCountdown_ = -1;
        finishLoad();
    }
}

void LocalAdService::finishLoad() {
    bool failed = failLoads_ && failLoads_();
    loaded_ = !failed;
    record(failed ? "interstitial.failed" : "interstitial.loaded");
    ServiceMessage report;
    report.texts["type"] = kInterstitialLoadMessage;
    report.numbers["loaded"] = failed ? 0 : 1;
    rt_.postServiceMessage(std::move(report));
}

void LocalAdService::drawGui(DrawContext& dc) {
    if (bannerShown_) {
        drawBanner(dc);
    }
    if (cardShown_) {
        drawCard(dc);
    }
}

// The placeholder sprites carry their own captions.
void LocalAdService::drawBanner(DrawContext& dc) const {
    dc.drawSpriteStretched(art_.banner, 0, bannerX_, bannerY_, width(), height(), kWhite, 1);
}

void LocalAdService::drawCard(DrawContext& dc) const {
    Size gui = rt_.guiSize();
    dc.drawSpriteStretched(art_.card, 0, 0, 0, gui.width, gui.height, kWhite, 1);
}

}  // namespace tessera
