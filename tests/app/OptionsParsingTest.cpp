/*
 * Runs tables of texts through ParseDisplaySize and ParseLevelRef and compares each result with an
 * optional: a value where the text is accepted, nullopt where it must be refused. The two tests
 * share no state, and new cases need only a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/Options.hpp"

namespace tessera {
namespace {

// Texts of --display: a size is two whole numbers from 1 to 16384 joined by a lower-case x,
// and nothing else.
TEST(OptionsParsing, DisplaySizes) {
    // The limits sit beside their nearest misses: 16384 passes and 16385 fails, 1 passes and 0
    // fails. Leading zeros are harmless and stay decimal, so 0720 gives 720. The twenty-digit
    // height exceeds even 64 bits and must be refused, not wrapped into range.
    const std::pair<const char*, std::optional<Size>> cases[] = {
        {"720x1280", Size{720, 1280}},
        {"1x1", Size{1, 1}},
        {"16384x16384", Size{16384, 16384}},
        {"1280x720", Size{1280, 720}},
        {"0720x01280", Size{720, 1280}},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"720", std::nullopt},
        {"720x", std::nullopt},
        {"x1280", std::nullopt},
        {"0x1280", std::nullopt},
        {"720x0", std::nullopt},
        {"-720x1280", std::nullopt},
        {"720x-1280", std::nullopt},
        {"+720x1280", std::nullopt},
        {"16385x1280", std::nullopt},
        {"720x99999999999999999999", std::nullopt},
        {"720X1280", std::nullopt},
        {"720*1280", std::nullopt},
        {" 720x1280", std::nullopt},
        {"720x1280 ", std::nullopt},
        {"720 x 1280", std::nullopt},
        {"720x1280x2", std::nullopt},
        {"7.5x1280", std::nullopt},
        {"0x10x1280", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // The quotes make the empty text and stray blanks visible in a failure message.
        SCOPED_TRACE(std::string("'") + text + "'");
        std::optional<Size> got = ParseDisplaySize(text);
        // ASSERT leaves the test on a mismatch, so expected is never dereferenced below while
        // empty.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (got) {
            EXPECT_EQ(got->width, expected->width);
            EXPECT_EQ(got->height, expected->height);
        }
    }
}

// Texts of --level: a world and a level, whole numbers of 0 or more joined by a colon.
TEST(OptionsParsing, LevelRefs) {
    // Zero is valid here, unlike in a size. 2147483647 is the largest 32-bit int; one more must be
    // refused, not turn negative.
    const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
        {"0:0", std::pair{0, 0}},
        {"0:3", std::pair{0, 3}},
        {"5:23", std::pair{5, 23}},
        {"2147483647:2147483647", std::pair{2147483647, 2147483647}},
        {"", std::nullopt},
        {":", std::nullopt},
        {"0", std::nullopt},
        {"0:", std::nullopt},
        {":3", std::nullopt},
        {"-1:0", std::nullopt},
        {"0:-1", std::nullopt},
        {"+1:0", std::nullopt},
        {"2147483648:0", std::nullopt},
        {"0:99999999999999999999", std::nullopt},
        {"0:3:1", std::nullopt},
        {"0-3", std::nullopt},
        {"0 :3", std::nullopt},
        {"0:3 ", std::nullopt},
        {"a:b", std::nullopt},
        {"1.0:2", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(std::string("'") + text + "'");
        EXPECT_EQ(ParseLevelRef(text), expected);
    }
}

}  // namespace
}  // namespace tessera
