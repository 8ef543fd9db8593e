/*
 * Records analytics calls in the journal and, once init() has run, also appends each event to a
 * local file as a line of UTC time, category and action.
 */
#include "runtime/LocalAnalyticsService.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "runtime/Journal.hpp"

namespace tessera {

namespace {

std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    // A time such as 1970-01-01T00:00:00Z takes 20 characters and the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Keeps an event on one line and its fields apart.
std::string OneField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(Journal& journal, Log& log, std::string eventsFile)
    : journal_(journal), log_(log), file_(std::move(eventsFile)) {}

void LocalAnalyticsService::init(const std::string& propertyId, int dispatchPeriod) {
    journal_.add(Journal::kAnalytics, "init " + propertyId + " " + std::to_string(dispatchPeriod));
    initialised_ = true;
}

void LocalAnalyticsService::sendEvent(const std::string& category, const std::string& action) {
    // Comes before the check, so the journal shows dropped events too.
    journal_.add(Journal::kAnalytics, "event " + category + " " + action);
    if (!initialised_) {
        log_.write("analytics: event " + category + " " + action +
                   " dropped, the service is not initialised");
        return;
    }
    append(UtcNow() + "\t" + OneField(category) + "\t" + OneField(action) + "\n");
}

void LocalAnalyticsService::append(const std::string& line) {
    std::error_code ec;
    std::filesystem::path path(file_);
    if (path.has_parent_path()) {
        // With `ec` a failure does not throw; it shows when the file cannot be opened below.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line;
    // Pushes the buffered line out now, so a failed write is visible to the check below, which
    // logs the first failure alone.
    out.flush();
    if (!out && !writeFailureLogged_) {
        writeFailureLogged_ = true;
        log_.write("analytics: could not write " + file_);
    }
}

}  // namespace tessera
