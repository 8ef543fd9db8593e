#pragma once

#include <string>

namespace tessera {

// The platform's analytics service: initialised once with the app's property id, then given
// events of a category and an action. Sending returns at once; delivery is the service's own
// business.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void init(const std::string& propertyId, int dispatchPeriod) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action) = 0;
};

}  // namespace tessera
