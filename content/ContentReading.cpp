/*
 * Turns the raw strings of one section into texts, numbers and colours. The constructor looks the
 * section up once, and the getters then read through that pointer. wholeNumber only hands back the
 * reason for a failure; positiveNumber and component add a range test and write the report
 * themselves. The pointer leads into the file kept by ContentFiles, so a ContentSection must not
 * be used after `forget()`.
 */
#include "content/ContentReading.hpp"

#include <cmath>
#include <limits>

#include "core/ContentFiles.hpp"
#include "core/RunLog.hpp"
#include "runtime/IniStorage.hpp"

namespace tessera {

namespace {

// The range test must pass before a value is cast to int, since casting a double outside int's
// range is undefined. 3.0 passes and 2.5 fails; NaN fails the first comparison, infinity the
// range.
bool IsWhole(double value) {
    return std::floor(value) == value && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

// Both searches skip the same characters, so once a first one is found a last one exists too. For
// "  7 " both are at index 2, and the length is 2 - 2 + 1 = 1.
std::string Trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

// `values_` is initialised last because it is looked up with `file_` and `section_`; the
// parameters have been moved from by then. The member order in the class decides this, so it must
// stay.
ContentSection::ContentSection(const ContentSource& source, std::string file, std::string section)
    : log_(source.log),
      file_(std::move(file)),
      section_(std::move(section)),
      values_(source.files.file(file_).section(section_)) {}

bool ContentSection::exists() const {
    return values_ != nullptr;
}

bool ContentSection::has(const std::string& key) const {
    return values_ != nullptr && values_->value(key) != nullptr;
}

std::string ContentSection::raw(const std::string& key, const std::string& fallback) const {
    const std::string* value = values_ != nullptr ? values_->value(key) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string ContentSection::text(const std::string& key, const std::string& fallback) const {
    std::string value = raw(key, fallback);
    // The length test keeps a lone quote character from counting as both ends of a pair. The text
    // "" in quotes alone gives an empty text, and inner quotes stay.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// `problem` must not be null; it is written on failure and left alone on success.
std::optional<int> ContentSection::wholeNumber(const std::string& key, std::string* problem) const {
    if (!has(key)) {
        *problem = "is missing";
        return std::nullopt;
    }
    std::string text = raw(key, "");
    double value = 0;
    if (!IniStorage::ParseNumber(Trimmed(text), &value) || !IsWhole(value)) {
        *problem = "= '" + text + "' is not a whole number";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> ContentSection::positiveNumber(const std::string& key,
                                                  const std::string& consequence) const {
    std::string problem;
    std::optional<int> value = wholeNumber(key, &problem);
    // Zero is refused as well, so callers may divide by the result.
    if (value && *value <= 0) {
        problem = "= " + std::to_string(*value) + " is not above zero";
        value.reset();
    }
    if (!value) {
        report(key, problem + "; " + consequence);
    }
    return value;
}

std::optional<int> ContentSection::component(const std::string& key) const {
    std::string problem;
    std::optional<int> value = wholeNumber(key, &problem);
    if (value && (*value < 0 || *value > 255)) {
        problem = "= " + std::to_string(*value) + " is not a colour component (0 to 255)";
        value.reset();
    }
    if (!value) {
        report(key, problem + "; no colour");
    }
    return value;
}

OptColor ContentSection::color() const {
    // All three components are read before the test, so one run reports every bad component and
    // not just the first.
    std::optional<int> r = component("color_r");
    std::optional<int> g = component("color_g");
    std::optional<int> b = component("color_b");
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return Color{*r, *g, *b};
}

void ContentSection::report(const std::string& key, const std::string& problem) const {
    log_.writeOnce(file_ + ": [" + section_ + "] " + key + " " + problem);
}

std::string DigitTextProblem(const std::string& text) {
    if (text.empty()) {
        return "is empty";
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            // Positions are reported from 1: "1n0" has its 'n' at position 2.
            return "has '" + std::string(1, text[i]) + "' at position " + std::to_string(i + 1) +
                   ", not a digit";
        }
    }
    return {};
}

}  // namespace tessera
