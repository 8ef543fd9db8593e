#pragma once

#include <string>

namespace tessera {

// The platform's ad services as the game uses them. Positions and sizes are GUI pixels, the
// coordinates of the screen-fixed layer; a banner position is its top-left corner.
//
// The mobile-ads service measures and moves the banner and loads interstitials; it reports each
// load as an asynchronous service message whose text "type" is "interstitial_load" and whose
// number "loaded" is 1 or 0. The ad-mediation service shows a loaded interstitial. Windows Phone
// serves the banner from the runtime's built-in ads instead (ad 0) and shows no interstitial.
class AdService {
  public:
    virtual ~AdService() = default;

    // --- mobile-ads service ---------------------------------------------------------------
    // Registers the ad-unit ids and creates the banner, out of view below the bottom edge.
    virtual void setUp(const std::string& bannerUnitId, const std::string& interstitialUnitId) = 0;
    virtual double bannerWidth() = 0;
    virtual double bannerHeight() = 0;
    virtual void moveBanner(double x, double y) = 0;
    virtual void loadInterstitial() = 0;

    // --- ad-mediation service -------------------------------------------------------------
    // Shows the loaded interstitial; without one nothing is shown.
    virtual void showInterstitial() = 0;

    // --- Windows Phone built-in ads (ad 0) ------------------------------------------------
    virtual void enableBuiltInAds(double x, double y) = 0;
    virtual void moveBuiltInAd(double x, double y) = 0;
    virtual double builtInAdWidth() = 0;
    virtual double builtInAdHeight() = 0;
};

// The report of an interstitial load, as the mobile-ads service posts it.
inline constexpr const char* kInterstitialLoadMessage = "interstitial_load";

}  // namespace tessera
