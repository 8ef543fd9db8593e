#include "runtime/CharConv.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace tessera {

// libstdc++ announces its floating-point forms with the feature macro; libc++ 14 has only the
// whole-number ones and no macro.
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return portable::FromChars(first, last, value);
#endif
}

std::to_chars_result ToChars(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    return portable::ToChars(first, last, value);
#endif
}

namespace portable {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNanChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether [p, last) starts with `word`, in either case.
bool StartsWithWord(const char* p, const char* last, std::string_view word) {
    if (last - p < static_cast<std::ptrdiff_t>(word.size())) {
        return false;
    }
    for (char w : word) {
        char c = *p++;
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != w) {
            return false;
        }
    }
    return true;
}

// The longest start of the text that std::from_chars reads as a number, and what kind it is.
struct Scan {
    enum class Kind { Invalid, Number, Infinity, NotANumber };
    Kind kind = Kind::Invalid;
    const char* end = nullptr;
    bool negative = false;
    bool nonzeroDigit = false;
};

const char* SkipDigits(const char* p, const char* last, bool* any, bool* nonzero) {
    while (p != last && IsDigit(*p)) {
        *any = true;
        *nonzero = *nonzero || *p != '0';
        ++p;
    }
    return p;
}

Scan ScanNumber(const char* first, const char* last) {
    Scan s;
    const char* p = first;
    s.negative = p != last && *p == '-';
    if (s.negative) {
        ++p;
    }
    if (StartsWithWord(p, last, "inf")) {
        p += 3;
        if (StartsWithWord(p, last, "inity")) {
            p += 5;
        }
        s.kind = Scan::Kind::Infinity;
        s.end = p;
        return s;
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && IsNanChar(*q)) {
                ++q;
            }
            if (q != last && *q == ')') {
                p = q + 1;
            }
        }
        s.kind = Scan::Kind::NotANumber;
        s.end = p;
        return s;
    }
    bool digits = false;
    p = SkipDigits(p, last, &digits, &s.nonzeroDigit);
    if (p != last && *p == '.') {
        p = SkipDigits(p + 1, last, &digits, &s.nonzeroDigit);
    }
    if (!digits) {
        return s;  // invalid
    }
    if (p != last && (*p == 'e' || *p == 'E')) {
        // The exponent counts only when it is whole; "1e" and "1e+" read as 1.
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        bool expDigits = false;
        bool expNonzero = false;
        q = SkipDigits(q, last, &expDigits, &expNonzero);
        if (expDigits) {
            p = q;
        }
    }
    s.kind = Scan::Kind::Number;
    s.end = p;
    return s;
}

// The shortest digits that read back as `a` (positive and finite) and the power of ten of the
// first one: a = 0.d1d2d3... * 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The first digit, then a point and the others if there are any. (Appends, not "." + text:
// GCC 12 warns wrongly about the latter when optimising.)
std::string Mantissa(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    return text;
}

double ReadBack(const Digits& d) {
    std::string text = Mantissa(d);
    text += 'e';
    text += std::to_string(d.exponent);
    return std::strtod(text.c_str(), nullptr);
}

Digits Rounded(double a, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, a);
    Digits d;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            d.digits += *p;
        }
    }
    d.exponent = std::atoi(p + 1);
    return d;
}

// The same number of digits, one unit up or down in the last place.
Digits Neighbour(Digits d, int step) {
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    if (step > 0) {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') {
            s[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[static_cast<std::size_t>(i)];
        }
    } else {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '0') {
            s[static_cast<std::size_t>(i--)] = '9';
        }
        if (i >= 0) {
            --s[static_cast<std::size_t>(i)];
        }
        if (s.size() > 1 && s[0] == '0') {
            s.erase(s.begin());
            s.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

Digits ShortestDigits(double a) {
    for (int precision = 1; precision < std::numeric_limits<double>::max_digits10; ++precision) {
        Digits rounded = Rounded(a, precision);
        if (ReadBack(rounded) == a) {
            return rounded;
        }
        // Just above a power of two the numbers that read back lie unevenly around `a`, so
        // the nearest text of this length may miss while its neighbour does not.
        for (int step : {1, -1}) {
            Digits other = Neighbour(rounded, step);
            if (other.digits.size() == rounded.digits.size() && ReadBack(other) == a) {
                return other;
            }
        }
    }
    return Rounded(a, std::numeric_limits<double>::max_digits10);
}

std::string FixedForm(double a, const Digits& d) {
    int n = static_cast<int>(d.digits.size());
    if (d.exponent >= n - 1) {
        // A whole number: every digit before the point is written, and those past the shortest
        // ones are the number's exact digits (as printf writes them), not zeros.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", a);
        return buf;
    }
    if (d.exponent >= 0) {
        auto whole = static_cast<std::size_t>(d.exponent + 1);
        std::string text = d.digits.substr(0, whole);
        text += '.';
        text.append(d.digits, whole);
        return text;
    }
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text += d.digits;
    return text;
}

std::string ScientificForm(const Digits& d) {
    std::string text = Mantissa(d);
    int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) {
        text += '0';
    }
    text += std::to_string(e);
    return text;
}

std::string Shortest(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    double a = std::fabs(value);
    if (a == 0) {
        return sign + "0";
    }
    Digits d = ShortestDigits(a);
    std::string fixed = FixedForm(a, d);
    std::string scientific = ScientificForm(d);
    // The shorter of the two; plain digits when both are as long.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    Scan s = ScanNumber(first, last);
    switch (s.kind) {
        case Scan::Kind::Invalid:
            return {first, std::errc::invalid_argument};
        case Scan::Kind::Infinity:
            value = s.negative ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
            return {s.end, std::errc()};
        case Scan::Kind::NotANumber:
            value = std::copysign(std::numeric_limits<double>::quiet_NaN(), s.negative ? -1 : 1);
            return {s.end, std::errc()};
        case Scan::Kind::Number:
            break;
    }
    // strtod reads exactly the scanned text (the game never changes the C locale), rounding
    // correctly; a number too large or too small for a double leaves `value` as it was.
    std::string text(first, s.end);
    double read = std::strtod(text.c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && s.nonzeroDigit)) {
        return {s.end, std::errc::result_out_of_range};
    }
    value = read;
    return {s.end, std::errc()};
}

std::to_chars_result ToChars(char* first, char* last, double value) {
    std::string text = Shortest(value);
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace portable

}  // namespace tessera
