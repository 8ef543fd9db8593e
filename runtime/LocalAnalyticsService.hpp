#pragma once

#include <string>

#include "runtime/AnalyticsService.hpp"

namespace tessera {

class Journal;
class Log;

// The analytics service of a desktop run on phone rules: each event becomes one line of the
// events file, "time<TAB>category<TAB>action", the time in UTC. Every call is recorded in the
// journal; a file that cannot be written is logged once and the game goes on.
class LocalAnalyticsService : public AnalyticsService {
  public:
    LocalAnalyticsService(Journal& journal, Log& log, std::string eventsFile);

    void init(const std::string& propertyId, int dispatchPeriod) override;
    void sendEvent(const std::string& category, const std::string& action) override;

    bool initialised() const { return initialised_; }

  private:
    void append(const std::string& line);

    Journal& journal_;
    Log& log_;
    std::string file_;
    bool initialised_ = false;
    bool writeFailureLogged_ = false;
};

}  // namespace tessera
