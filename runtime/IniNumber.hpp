#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// A number as the INI storage reads and writes it: its text and its value. A number read from
// a file keeps the file's text, so a value that nothing changes is written back exactly as it
// was read, whatever its size. A number made from a value gets the storage's own text form:
// whole numbers without a fraction ("2", "-1"), others in the shortest form that reads back
// as the same value ("0.5"). Every conversion between the storage's text and numbers is done
// here.
class IniNumber {
  public:
    IniNumber() : IniNumber(0.0) {}
    explicit IniNumber(double value);

    // Accepts an optional sign, then digits with an optional fraction and exponent, possibly in
    // double quotes; nothing for anything else. A whole number may have any number of digits.
    static std::optional<IniNumber> Parse(std::string_view text);
    // The storage's text form of a value.
    static std::string Format(double value);

    // The text to write: as read, without surrounding quotes.
    const std::string& text() const { return text_; }
    // Exact for whole numbers up to 2^53; a whole number too large for a double reads as the
    // largest double of its sign.
    double value() const { return value_; }

  private:
    IniNumber(std::string text, double value) : text_(std::move(text)), value_(value) {}

    std::string text_;
    double value_ = 0;
};

}  // namespace tessera
