/*
 * Records each entry in two tails per channel, a pending one that drain() empties and a history
 * that clearHistory() empties, and sends log lines to both the journal and stderr.
 */
#include "runtime/Journal.hpp"

#include <cstdio>

namespace tessera {

namespace {

const std::vector<std::string> kEmpty;

// Appends, first dropping the oldest kKept entries of a full tail.
void Keep(std::vector<std::string>& tail, std::string entry) {
    // At 4096 entries the oldest 2048 go and the new one makes 2049, so the costly shift comes
    // once per 2048 adds.
    if (tail.size() >= 2 * Journal::kKept) {
        tail.erase(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(Journal::kKept));
    }
    tail.push_back(std::move(entry));
}

}  // namespace

void Journal::add(const std::string& channel, std::string entry) {
    // The copy must come first, as the next line moves `entry` away.
    Keep(history_[channel], entry);
    Keep(pending_[channel], std::move(entry));
}

const std::vector<std::string>& Journal::entries(const std::string& channel) const {
    auto it = pending_.find(channel);
    return it == pending_.end() ? kEmpty : it->second;
}

std::map<std::string, std::vector<std::string>> Journal::drain() {
    std::map<std::string, std::vector<std::string>> out;
    out.swap(pending_);
    return out;
}

const std::vector<std::string>& Journal::history(const std::string& channel) const {
    auto it = history_.find(channel);
    return it == history_.end() ? kEmpty : it->second;
}

void Journal::clearHistory() {
    history_.clear();
}

void Log::write(const std::string& line) {
    if (!quiet_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    journal_.add(Journal::kLog, line);
}

}  // namespace tessera
