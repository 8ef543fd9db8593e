#include "content/Content.hpp"
#include "content/SectionNames.hpp"
#include "startup/Game.hpp"

namespace tessera {

std::vector<FullScreenHomeAdTransfer> LoadFullScreenHomeAds(Game& game) {
    std::vector<FullScreenHomeAdTransfer> ads;
    game.ini.open(game.dataFile(kHomeAdsFile));
    for (int id = 0;; ++id) {
        std::string section = HomeAdSection(id);
        if (!game.ini.sectionExists(section)) {
            break;
        }
        FullScreenHomeAdTransfer ad;
        ad.adId = id;
        ad.adName = game.ini.readString(section, "ad_name", "");
        ad.url_GooglePlay = game.ini.readString(section, "url_GooglePlay", "");
        ad.url_iTunes = game.ini.readString(section, "url_iTunes", "");
        ads.push_back(std::move(ad));
    }
    game.ini.close();
    return ads;
}

}  // namespace tessera
