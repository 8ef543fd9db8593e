#pragma once

namespace tessera {

class AdService;
class Game;

// The banner's platform operations by role: Windows Phone's built-in ad 0, or the mobile-ads
// service's banner elsewhere. Without an ad service the banner measures 0 and does not move.
double BannerWidth(Game& game);
double BannerHeight(Game& game);
void MoveBanner(Game& game, double x, double y);

// True where ads are on and interstitials exist (every ad platform but Windows Phone).
bool InterstitialsAvailable(Game& game);

// The platform's ad service, or null (logged once) when the platform has none.
AdService* AdServiceOf(Game& game);

}  // namespace tessera
