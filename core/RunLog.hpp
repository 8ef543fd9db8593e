#pragma once

#include <string>
#include <vector>

namespace tessera {

class Log;

// The game's log for one run: lines written as they come, and lines said once per run (the same
// text again is dropped), for problems that would otherwise repeat every frame or every load.
class RunLog {
  public:
    explicit RunLog(Log& log) : log_(log) {}

    void write(const std::string& line);
    void writeOnce(const std::string& line);

  private:
    Log& log_;
    std::vector<std::string> writtenOnce_;
};

}  // namespace tessera
