#pragma once

#include <optional>
#include <string>

#include "core/ContentFile.hpp"
#include "core/ContentSource.hpp"
#include "runtime/Types.hpp"

namespace tessera {

// One section of a content file: reads its values and reports what is wrong with them, once per
// run, as "<file>: [<section>] <key> <problem>".
class ContentSection {
  public:
    ContentSection(const ContentSource& source, std::string file, std::string section);

    bool exists() const;
    bool has(const std::string& key) const;
    const std::string& name() const { return section_; }
    // A text; one pair of double quotes around it is taken off.
    std::string text(const std::string& key, const std::string& fallback) const;
    // A whole number; nullopt when the key is missing or its value is not a whole number, with
    // the reason in `problem` ("is missing", "= 'x' is not a whole number").
    std::optional<int> wholeNumber(const std::string& key, std::string* problem) const;
    // A whole number that must be above zero; anything else is reported with `consequence`.
    std::optional<int> positiveNumber(const std::string& key, const std::string& consequence) const;
    // The colour of "color_r", "color_g" and "color_b"; a component that is missing, not whole
    // or outside 0 to 255 is reported and makes the whole colour "no colour".
    OptColor color() const;

    void report(const std::string& key, const std::string& problem) const;

  private:
    std::string raw(const std::string& key, const std::string& fallback) const;
    std::optional<int> component(const std::string& key) const;

    RunLog& log_;
    std::string file_;
    std::string section_;
    const ContentFile::Section* values_;  // null: the file has no such section
};

// Why a text cannot be a grid of digits ("is empty", "has 'n' at position 1, not a digit"), or
// an empty text when every character is a digit.
std::string DigitTextProblem(const std::string& text);

}  // namespace tessera
