#include "runtime/IniNumber.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/CharConv.hpp"

namespace tessera {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign followed by at least one digit and nothing else.
bool IsWholeNumber(std::string_view t) {
    std::size_t start = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (t.size() == start) {
        return false;
    }
    for (std::size_t i = start; i < t.size(); ++i) {
        if (!IsDigit(t[i])) {
            return false;
        }
    }
    return true;
}

// The value of a whole number of any size: exact while it fits a 64-bit integer, else the
// nearest double, else the largest double of its sign.
double WholeValue(std::string_view digits, bool negative) {
    long long whole = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) {
        return static_cast<double>(negative ? -whole : whole);
    }
    double value = 0;
    auto d = FromChars(digits.data(), digits.data() + digits.size(), value);
    if (d.ec != std::errc() || !std::isfinite(value)) {
        value = std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

}  // namespace

IniNumber::IniNumber(double value) : text_(Format(value)), value_(value) {}

std::optional<IniNumber> IniNumber::Parse(std::string_view text) {
    std::string_view t = text;
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        t = t.substr(1, t.size() - 2);
    }
    std::string_view unsigned_ = t;
    bool negative = false;
    if (!unsigned_.empty() && (unsigned_[0] == '+' || unsigned_[0] == '-')) {
        negative = unsigned_[0] == '-';
        unsigned_.remove_prefix(1);
    }
    if (IsWholeNumber(t)) {
        return IniNumber(std::string(t), WholeValue(unsigned_, negative));
    }
    // Fractions and exponents. The sign was taken off so that "-inf" or "--1" cannot slip in.
    if (unsigned_.empty() || !(IsDigit(unsigned_[0]) || unsigned_[0] == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = unsigned_.data() + unsigned_.size();
    auto r = FromChars(unsigned_.data(), end, value);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return IniNumber(std::string(t), negative ? -value : value);
}

std::string IniNumber::Format(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    auto r = ToChars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace tessera
