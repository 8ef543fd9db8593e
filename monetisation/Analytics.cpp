/*
 * Starts the analytics service and forwards events to it. Both calls end early when
 * AnalyticsEnabled is 0, and on a platform without a service they do nothing beyond a log entry.
 */
#include "monetisation/Analytics.hpp"

#include "core/Game.hpp"
#include "runtime/AnalyticsService.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

AnalyticsService* AnalyticsServiceOf(Game& game) {
    if (game.analytics == nullptr) {
        game.logOnce("Analytics: this platform has no analytics service");
    }
    return game.analytics.get();
}

}  // namespace

void Analytics_Create(Game& game) {
    const Globals& g = game.g;
    if (g.AnalyticsEnabled == 0) {
        return;
    }
    bool ios = game.rt.system().os == OsKind::Ios;
    // Any system other than iOS gets the Android id, so a further platform would need its own case
    // here.
    const std::string& propertyId =
        ios ? g.GoogleAnalytics_AppId_iOS : g.GoogleAnalytics_AppId_Android;
    if (AnalyticsService* analytics = AnalyticsServiceOf(game)) {
        analytics->init(propertyId, 0);
    }
}

void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action) {
    if (game.g.AnalyticsEnabled == 0) {
        return;
    }
    if (AnalyticsService* analytics = AnalyticsServiceOf(game)) {
        analytics->sendEvent(category, action);
    }
}

}  // namespace tessera
