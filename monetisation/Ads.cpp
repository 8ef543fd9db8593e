/*
 * Drives banner and interstitial ads on top of the platform layer. Ads_Create comes first and sets
 * up the service; BannerAds_ResetPos then places the banner and creates the helper entity that
 * BannerAds_Animate needs. The helper is known by an id in the globals. Whether an interstitial is
 * due is answered separately by PermissionToShowInterstitialAd, which InterstitialAd_Show does not
 * consult, so the caller must ask first.
 */
#include "monetisation/Ads.hpp"

#include "monetisation/AdPlatform.hpp"
#include "monetisation/BannerAdsHelper.hpp"
#include "monetisation/FrequencyGate.hpp"
#include "monetisation/InterstitialAdsHelper.hpp"
#include "runtime/AdService.hpp"
#include "save/Progress.hpp"

namespace tessera {

namespace {

// Registers the system's ad-unit ids, creates the banner out of view and asks for the first
// interstitial, so that both exist before the first level measures and moves the banner.
void SetUpMobileAds(Game& game) {
    Globals& g = game.g;
    bool ios = game.rt.system().os == OsKind::Ios;
    const std::string& banner = ios ? g.AdMobBannerAdID_iOS : g.AdMobBannerAdId_Android;
    const std::string& interstitial =
        ios ? g.AdMobInterstitialAdId_iOS : g.AdMobInterstitialAdId_Android;
    if (AdService* ads = AdServiceOf(game)) {
        ads->setUp(banner, interstitial);
    }
}

}  // namespace

void Ads_Create(Game& game) {
    Globals& g = game.g;
    if (g.AdsEnabled == 0) {
        return;
    }
    bool windowsPhone = game.rt.system().os == OsKind::WinPhone;
    if (windowsPhone) {
        if (AdService* ads = AdServiceOf(game)) {
            ads->enableBuiltInAds(0, game.rt.guiSize().height);
        }
    } else {
        SetUpMobileAds(game);
    }
    // Lets BannerAds_ResetPos move the banner. It is set even without a service, since MoveBanner
    // then does nothing.
    g.bannerAdsLoaded = 1;
    // The helper is created before the load below, so it is there to hear how that load ends.
    game.rt.create<InterstitialAdsHelper>(0, 0);
    if (!windowsPhone) {
        InterstitialAd_Load(game);
    }
}

void BannerAds_ResetPos(Game& game) {
    Globals& g = game.g;
    if (g.AdsEnabled == 0) {
        return;
    }
    Size gui = game.rt.guiSize();
    // Centres the banner: a 320 wide banner on a 720 wide GUI starts at x 200.
    g.InitialBannerAdPosX = (gui.width - BannerWidth(game)) / 2;
    if (g.BannerAdsLocation == 1) {
        // Both resting places are just outside the GUI: y equal to its height at the bottom, or
        // -50 for a 50 high banner at the top.
        g.InitialBannerAdPosY = gui.height;
    } else if (g.BannerAdsLocation == 0) {
        g.InitialBannerAdPosY = -BannerHeight(game);
    } else {
        // An unknown location is only reported, and InitialBannerAdPosY keeps its previous value.
        game.rt.messageBox("Ads_Load. Nieznana lokacja reklamy: " +
                           std::to_string(g.BannerAdsLocation));
    }
    // The old helper goes first, so that two of them never move the same banner.
    if (Entity* old = game.rt.find(g.BannerAdsHelper)) {
        old->destroy();
    }
    g.BannerAdsHelper =
        game.rt.create<BannerAdsHelper>(g.InitialBannerAdPosX, g.InitialBannerAdPosY).id();
    if (g.bannerAdsLoaded == 1) {
        MoveBanner(game, g.InitialBannerAdPosX, g.InitialBannerAdPosY);
    }
}

void BannerAds_Animate(Game& game, int direction) {
    if (game.g.AdsEnabled == 0) {
        return;
    }
    if (direction != 0 && direction != 1) {
        game.rt.log().write("Ads: no banner slide in direction " + std::to_string(direction));
        return;
    }
    auto* helper = game.rt.get<BannerAdsHelper>(game.g.BannerAdsHelper);
    if (helper == nullptr) {
        return;  // no reset on this screen yet: the banner stays where it is
    }
    // The direction must be set before the event, because the helper ignores a start while it
    // reads -1.
    helper->bannerAdsAnimation = direction;
    helper->userEvent(BannerAdsHelper::kStartAnimation);
}

int PermissionToShowInterstitialAd(Game& game) {
    const Globals& g = game.g;
    if (g.AdsEnabled != 1) {
        return 0;
    }
    int solved = GameProgress_GetCompletedLevelsNumber(game, nullptr);
    // With a first level of 5 and a frequency of 3, this is due at 5, 8 and 11 solved levels.
    return IsDueAtCount(solved, g.AdMobInterstitialAd_FirstAppearAfterLevel,
                        g.AdMobInterstitialAd_ShowFrequency)
               ? 1
               : 0;
}

void InterstitialAd_Show(Game& game) {
    if (!InterstitialsAvailable(game)) {
        return;
    }
    if (AdService* ads = AdServiceOf(game)) {
        ads->showInterstitial();
    }
}

void InterstitialAd_Load(Game& game) {
    if (!InterstitialsAvailable(game)) {
        return;
    }
    if (AdService* ads = AdServiceOf(game)) {
        ads->loadInterstitial();
    }
}

}  // namespace tessera
