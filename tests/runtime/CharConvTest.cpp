/*
 * Holds the game's reading and writing of doubles to what the standard library does. Fixed tables
 * list texts and values with their expected results, and two helpers run a table through whichever
 * function they are handed, so the game's form and the portable form face the same rows. Results
 * are compared by bit pattern, not with ==. A last test draws random doubles and compares the
 * portable form with the library itself, where the library has floating-point conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "runtime/CharConv.hpp"

namespace tessera {
namespace {

// No row expects this value from a successful read, so a reader that stores 0 or infinity before
// it reports an error is caught.
constexpr double kUntouched = -7.25;

// The bits of a double and back (std::bit_cast, which the web build's libc++ lacks).
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    // Copying the bytes is the defined way to see a double's bits; reading it through a cast
    // pointer would break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Its only callers sit inside the #if of the random test, so without that branch it would draw an
// unused-function warning.
[[maybe_unused]] double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An out-of-range number is still consumed whole: "1e400" gives used 5 while the value stays
// untouched. An exponent without digits is not consumed, so "1e+" gives used 1 and value 1.
struct ReadCase {
    const char* text;
    int used;  // characters read
    std::errc ec;
    double value;  // kUntouched: left as it was
};

// What std::from_chars does with each text (libstdc++ 12); the game's forms must agree on every
// platform, the web build's libc++ included.
const ReadCase kReadCases[] = {
    {"0.25", 4, std::errc(), 0.25},
    {"-0.5", 4, std::errc(), -0.5},
    {"00012", 5, std::errc(), 12},
    {".5", 2, std::errc(), 0.5},
    {"5.", 2, std::errc(), 5},
    {"-.5e-3", 6, std::errc(), -0.0005},
    {"1e0001", 6, std::errc(), 10},
    {"2.5E+2", 6, std::errc(), 250},
    {"0.1", 3, std::errc(), 0.1},
    {"0.30000000000000004", 19, std::errc(), 0.30000000000000004},
    {"123456789012345678901234567890", 30, std::errc(), 1.2345678901234568e29},
    {"2.2250738585072014e-308", 23, std::errc(), 2.2250738585072014e-308},
    {"4e-320", 6, std::errc(), 3.999955468730732e-320},
    {"1.7976931348623157e308", 22, std::errc(), 1.7976931348623157e308},
    {"0e999999", 8, std::errc(), 0},
    {"3 apples", 1, std::errc(), 3},
    {"1e", 1, std::errc(), 1},
    {"1e+", 1, std::errc(), 1},
    {"0x1p3", 1, std::errc(), 0},
    {"1.5.5", 3, std::errc(), 1.5},
    {"inf", 3, std::errc(), HUGE_VAL},
    {"-Infinity", 9, std::errc(), -HUGE_VAL},
    {"infinite", 3, std::errc(), HUGE_VAL},
    {"1e400", 5, std::errc::result_out_of_range, kUntouched},
    {"-1e400", 6, std::errc::result_out_of_range, kUntouched},
    {"1e-400", 6, std::errc::result_out_of_range, kUntouched},
    {"+1", 0, std::errc::invalid_argument, kUntouched},
    {" 1", 0, std::errc::invalid_argument, kUntouched},
    {"", 0, std::errc::invalid_argument, kUntouched},
    {"-", 0, std::errc::invalid_argument, kUntouched},
    {".", 0, std::errc::invalid_argument, kUntouched},
    {"e5", 0, std::errc::invalid_argument, kUntouched},
    {"\"2\"", 0, std::errc::invalid_argument, kUntouched},
};

// Length decides the form: 0.0001 takes six characters plain and five as 1e-04, so the exponent
// wins, while 0.001 and 1e-03 tie at five and the plain form is kept.
struct WriteCase {
    double value;
    const char* text;
};

// What std::to_chars writes: the shortest digits that read back, plain or with an exponent,
// whichever is shorter (plain when both are as long).
const WriteCase kWriteCases[] = {
    {0.25, "0.25"},
    {-0.5, "-0.5"},
    {0.1, "0.1"},
    {0.3, "0.3"},
    {2.0 / 3, "0.6666666666666666"},
    {100.5, "100.5"},
    {12345.678, "12345.678"},
    {0.001, "0.001"},
    {0.0001, "1e-04"},
    {1e-05, "1e-05"},
    {1e15, "1e+15"},
    {1.5e15, "1.5e+15"},
    {1e16, "1e+16"},
    {9007199254740993.0, "9007199254740992"},
    {123456789012345678.0, "123456789012345680"},
    {1.234567e16, "1.234567e+16"},
    {1e21, "1e+21"},
    {1e100, "1e+100"},
    {5e-324, "5e-324"},
    {2.2250738585072014e-308, "2.2250738585072014e-308"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
    {9.5367431640625e-07, "9.5367431640625e-07"},  // 2^-20
    {0.0, "0"},
    {-0.0, "-0"},
    {HUGE_VAL, "inf"},
    {-HUGE_VAL, "-inf"},
};

using Reader = std::from_chars_result (*)(const char*, const char*, double&);
using Writer = std::to_chars_result (*)(char*, char*, double);

void CheckReads(Reader read, const char* which) {
    for (const ReadCase& c : kReadCases) {
        double value = kUntouched;
        const char* end = c.text + std::strlen(c.text);
        std::from_chars_result r = read(c.text, end, value);
        SCOPED_TRACE(std::string(which) + " reading \"" + c.text + "\"");
        EXPECT_EQ(r.ptr - c.text, c.used);
        EXPECT_EQ(r.ec, c.ec);
        // Comparing with == would let 0.0 pass for -0.0; the bits also show a last-digit rounding
        // error.
        EXPECT_EQ(Bits(value), Bits(c.value)) << "read " << value << ", expected " << c.value;
    }
    // NaN stays out of the table because its payload bits are not fixed; only the length read, the
    // NaN itself and its sign are checked.
    double value = kUntouched;
    const char* nan = "-nan(tag)";
    std::from_chars_result r = read(nan, nan + 9, value);
    EXPECT_EQ(r.ptr, nan + 9) << which;
    EXPECT_TRUE(std::isnan(value) && std::signbit(value)) << which;
}

void CheckWrites(Writer write, const char* which) {
    for (const WriteCase& c : kWriteCases) {
        char buf[64];
        std::to_chars_result r = write(buf, buf + sizeof buf, c.value);
        ASSERT_EQ(r.ec, std::errc()) << which;
        // The writer adds no terminating null, so the text ends at r.ptr.
        EXPECT_EQ(std::string(buf, r.ptr), c.text) << which << " writing " << c.value;
    }
    // "0.125" needs five characters and gets four: the writer must refuse and return the end of
    // the buffer.
    char small[4];
    std::to_chars_result r = write(small, small + sizeof small, 0.125);
    EXPECT_EQ(r.ec, std::errc::value_too_large) << which;
    EXPECT_EQ(r.ptr, small + sizeof small) << which;
}

TEST(CharConvTest, ReadsNumbersAsTheStandardLibraryDoes) {
    CheckReads(&FromChars, "the game's form");
    CheckReads(&portable::FromChars, "the portable form");
}

TEST(CharConvTest, WritesTheShortestTextAsTheStandardLibraryDoes) {
    CheckWrites(&ToChars, "the game's form");
    CheckWrites(&portable::ToChars, "the portable form");
}

// Where the standard library has its own forms, the portable ones must match them on any
// double, including those just above a power of two, and read back every text they write.
TEST(CharConvTest, PortableFormsMatchTheStandardLibraryOnRandomNumbers) {
#if defined(__cpp_lib_to_chars)
    // A fixed seed gives the same raw bits on every run, so a failure can be repeated with the
    // same library.
    std::mt19937_64 random(20240613);
    std::uniform_int_distribution<int> mantissaDigits(1, 17);
    // The range goes past both ends of what a double holds, so some texts become infinity or zero,
    // and those are compared too.
    std::uniform_int_distribution<int> exponent(-330, 310);
    for (int i = 0; i < 20000; ++i) {
        double v = 0;
        if (i % 4 == 0) {
            v = FromBits(random());
        } else if (i % 4 == 1) {
            // The mask keeps the sign and the 11 exponent bits and clears the 52 fraction bits. An
            // exponent of all ones gives infinity here, and one of all zeros gives zero.
            v = FromBits(random() & 0xFFF0000000000000ULL);  // a power of two
        } else if (i % 4 == 2) {
            v = FromBits(random() & 0xFFF0000000000000ULL);
            // For a negative power the step goes towards zero, so the closer spacing just below a
            // power of two is covered as well.
            v = std::nextafter(v, HUGE_VAL);  // and the double after it
        } else {
            // Up to 17 digits are kept, enough to tell any two doubles apart. Digits 482 with
            // exponent -5 make "482e-5", which is 0.00482.
            std::string text = std::to_string(random() % 100000000000000000ULL);
            text = text.substr(0, static_cast<std::size_t>(mantissaDigits(random)));
            text += "e" + std::to_string(exponent(random));
            v = std::strtod(text.c_str(), nullptr);
        }
        if (std::isnan(v)) {
            continue;
        }
        char mine[64];
        char theirs[64];
        auto m = portable::ToChars(mine, mine + sizeof mine, v);
        auto t = std::to_chars(theirs, theirs + sizeof theirs, v);
        ASSERT_EQ(std::string(mine, m.ptr), std::string(theirs, t.ptr)) << "writing " << v;
        double back = kUntouched;
        double expected = kUntouched;
        // Both readers get the text the portable writer made, and both start from the same value,
        // so a read that fails in both still compares equal.
        auto mr = portable::FromChars(mine, m.ptr, back);
        auto tr = std::from_chars(mine, m.ptr, expected);
        ASSERT_EQ(mr.ptr, tr.ptr) << mine;
        ASSERT_EQ(mr.ec, tr.ec) << mine;
        ASSERT_EQ(Bits(back), Bits(expected)) << mine;
    }
#else
    GTEST_SKIP() << "this C++ library has no floating-point std::to_chars to compare with";
#endif
}

}  // namespace
}  // namespace tessera
