/*
 * Forwards lines to the log and remembers the once-only ones.
 */
#include "core/RunLog.hpp"

#include <algorithm>

#include "runtime/Journal.hpp"

namespace tessera {

void RunLog::write(const std::string& line) {
    log_.write(line);
}

// The whole text is compared, so a message with another number is new.
void RunLog::writeOnce(const std::string& line) {
    if (std::find(writtenOnce_.begin(), writtenOnce_.end(), line) != writtenOnce_.end()) {
        return;
    }
    writtenOnce_.push_back(line);
    log_.write(line);
}

}  // namespace tessera
