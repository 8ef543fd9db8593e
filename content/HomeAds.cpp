/*
 * Reads the home ads by id from 0 until an id has no section, so a gap ends the list and an ad's
 * id equals its position in it. A missing key becomes an empty text without a report.
 */
#include "content/Content.hpp"
#include "content/ContentReading.hpp"
#include "content/SectionNames.hpp"

namespace tessera {

std::vector<FullScreenHomeAdTransfer> LoadFullScreenHomeAds(const ContentSource& content) {
    std::vector<FullScreenHomeAdTransfer> ads;
    for (int id = 0;; ++id) {
        ContentSection section(content, kHomeAdsFile, HomeAdSection(id));
        if (!section.exists()) {
            break;
        }
        FullScreenHomeAdTransfer ad;
        ad.adId = id;
        ad.adName = section.text("ad_name", "");
        ad.url_GooglePlay = section.text("url_GooglePlay", "");
        ad.url_iTunes = section.text("url_iTunes", "");
        ads.push_back(std::move(ad));
    }
    return ads;
}

}  // namespace tessera
