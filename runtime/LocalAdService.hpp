#pragma once

#include <functional>
#include <string>

#include "runtime/AdService.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

// What the local ad service draws with.
struct LocalAdArt {
    SpriteId banner = kNoSprite;  // stretched to the banner
    SpriteId card = kNoSprite;    // stretched over the whole screen-fixed layer
};

// The ad services of a desktop run on phone rules: a visible banner placeholder in the
// screen-fixed layer, sized like a 320 x 50 phone banner scaled to the layer's width, and
// interstitials that load a short while after they are asked for and show as a full-screen card
// that takes the pointer until it is tapped. Every call is recorded in the runtime's journal.
class LocalAdService : public AdService, public Overlay {
  public:
    // How long a load takes before it is reported.
    static constexpr int kLoadFrames = 60;

    // `failLoads` is asked at the end of each load; true makes the load fail.
    LocalAdService(Runtime& rt, LocalAdArt art, std::function<bool()> failLoads);

    void setUp(const std::string& bannerUnitId, const std::string& interstitialUnitId) override;
    double bannerWidth() override;
    double bannerHeight() override;
    void moveBanner(double x, double y) override;
    void loadInterstitial() override;
    void showInterstitial() override;
    void enableBuiltInAds(double x, double y) override;
    void moveBuiltInAd(double x, double y) override;
    double builtInAdWidth() override;
    double builtInAdHeight() override;

    bool capturePointer(const InputState& input) override;
    // The back key closes a shown interstitial, as it does on a phone, and goes no further.
    bool captureBackKey(const InputState& input) override;
    void step() override;
    void drawGui(DrawContext& dc) override;

    bool bannerShown() const { return bannerShown_; }
    double bannerX() const { return bannerX_; }
    double bannerY() const { return bannerY_; }
    bool interstitialLoaded() const { return loaded_; }
    bool interstitialShown() const { return cardShown_; }

  private:
    double width() const;
    double height() const;
    void record(const std::string& entry);
    void requestLoad(const std::string& reason);
    void finishLoad();
    void closeCard();
    void drawBanner(DrawContext& dc) const;
    void drawCard(DrawContext& dc) const;

    Runtime& rt_;
    LocalAdArt art_;
    std::function<bool()> failLoads_;
    std::string interstitialUnitId_;
    bool bannerShown_ = false;
    double bannerX_ = 0;
    double bannerY_ = 0;
    int loadCountdown_ = -1;  // frames until the pending load is reported; -1: none pending
    bool loaded_ = false;
    bool cardShown_ = false;
    bool cardPressSeen_ = false;  // the pointer went down while the card was shown
};

}  // namespace tessera
