#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tessera {

// What the services did since it was last drained: sounds played, log lines, message boxes,
// URLs opened, analytics events, ad service calls. The state dump drains it; tests read it.
// A channel keeps a bounded tail: at least its last kKept entries, at most twice as many, so a
// long run that is never drained stays small.
class Journal {
  public:
    static constexpr const char* kSounds = "sounds";
    static constexpr const char* kLog = "log";
    static constexpr const char* kMessageBoxes = "messageBoxes";
    static constexpr const char* kUrls = "urls";
    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kAds = "ads";
    static constexpr const char* kPreloads = "preloads";
    static constexpr std::size_t kKept = 2048;

    void add(const std::string& channel, std::string entry);
    const std::vector<std::string>& entries(const std::string& channel) const;
    // Everything since the last drain (its tail), then forgets it.
    std::map<std::string, std::vector<std::string>> drain();
    // What was recorded on a channel (its tail), drained or not.
    const std::vector<std::string>& history(const std::string& channel) const;
    void clearHistory();

  private:
    std::map<std::string, std::vector<std::string>> pending_;
    std::map<std::string, std::vector<std::string>> history_;
};

// The debug log: every line goes to the error stream (unless quiet) and to the journal.
class Log {
  public:
    explicit Log(Journal& journal) : journal_(journal) {}
    void write(const std::string& line);
    void setQuiet(bool quiet) { quiet_ = quiet; }

  private:
    Journal& journal_;
    bool quiet_ = false;
};

}  // namespace tessera
