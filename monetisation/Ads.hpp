#pragma once

namespace tessera {

class Game;

// Banner and interstitial ads.
void Ads_Create(Game& game);
void BannerAds_ResetPos(Game& game);
// 0 slides the banner up by one banner height, 1 slides it down.
void BannerAds_Animate(Game& game, int direction);
int PermissionToShowInterstitialAd(Game& game);
void InterstitialAd_Show(Game& game);
void InterstitialAd_Load(Game& game);

}  // namespace tessera
