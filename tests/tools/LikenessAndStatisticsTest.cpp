/*
 * Pins two measures to values worked out by hand: how alike two silhouettes are, and rank
 * correlation with the median. Likeness is the number of shared tiles divided by the tiles covered
 * by either silhouette, taken where the two overlap best. The statistics cases include ties and
 * input too small or too uniform to have a real answer.
 */
#include <gtest/gtest.h>

#include "tools/lib/SilhouetteLikeness.hpp"
#include "tools/lib/Statistics.hpp"

namespace tessera::tools {
namespace {

TEST(SilhouetteLikeness, ComparesTheBestAlignmentMirrorImagesIncluded) {
    struct Case {
        const char* name;
        std::vector<std::string> a;
        std::vector<std::string> b;
        double likeness;
    };
    const std::vector<std::string> boot = {"##..", "##..", "####"};
    const Case cases[] = {
        {"the same picture", boot, boot, 1},
        {"moved within its grid", boot, {".....", ".##..", ".##..", ".####"}, 1},
        {"mirrored left to right", boot, {"..##", "..##", "####"}, 1},
        {"upside down", boot, {"####", "##..", "##.."}, 1},
        // 12 tiles against 13: 12 shared of 13 covered.
        {"one tile more", {"####", "####", "####"}, {"####", "####", "####", "#..."}, 12.0 / 13},
        // A bar of four over the top of a 2 x 2 square: 2 shared of 6 covered.
        {"little in common", {"####"}, {"##", "##"}, 2.0 / 6},
    };
    // Each pair is measured both ways round, since the result must not depend on which silhouette
    // comes first.
    for (const Case& c : cases) {
        Polyomino a = PolyominoFromPicture(c.a);
        Polyomino b = PolyominoFromPicture(c.b);
        EXPECT_DOUBLE_EQ(SilhouetteLikeness(a, b), c.likeness) << c.name;
        EXPECT_DOUBLE_EQ(SilhouetteLikeness(b, a), c.likeness) << c.name << ", turned round";
    }
}

// Only order counts for the correlation: 1, 2, 5, 9, 30 rises unevenly and still gives 1. The tied
// case works out as 9.5 / sqrt(10 * 9.5), about 0.9747. Constant values or a single pair have no
// spread to divide by, and 0 is expected there. The median takes unsorted input, averages the
// middle two of an even count (2 and 3 give 2.5), and is 0 for an empty list.
TEST(Statistics, RankCorrelationAndMedian) {
    std::vector<double> position = {0, 1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(RankCorrelation(position, {1, 2, 5, 9, 30}), 1);
    EXPECT_DOUBLE_EQ(RankCorrelation(position, {9, 7, 5, 3, 1}), -1);
    // Tied values share their mean rank: ranks 0.5, 0.5, 2, 3, 4 against 0 to 4.
    EXPECT_NEAR(RankCorrelation(position, {0, 0, 1, 2, 3}), 0.9747, 1e-4);
    EXPECT_DOUBLE_EQ(RankCorrelation(position, {2, 2, 2, 2, 2}), 0);
    EXPECT_DOUBLE_EQ(RankCorrelation({1}, {1}), 0);
    EXPECT_DOUBLE_EQ(Median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(Median({4, 1, 3, 2}), 2.5);
    EXPECT_DOUBLE_EQ(Median({}), 0);
}

}  // namespace
}  // namespace tessera::tools
