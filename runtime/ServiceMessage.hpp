#pragma once

#include <map>
#include <string>

namespace tessera {

// An asynchronous message from a platform service (an ad service reporting a load, say),
// delivered to every entity in the frame after it was posted.
struct ServiceMessage {
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;

    std::string text(const std::string& key) const {
        auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
    double number(const std::string& key, double fallback = 0) const {
        auto it = numbers.find(key);
        return it == numbers.end() ? fallback : it->second;
    }
};

}  // namespace tessera
