/*
 * Checks the colour measures and the palette built on them. Reference pairs pin DeltaE2000, and
 * SeenDifference is compared across kinds of vision. ChooseBlockColours is then run against
 * ColourProblems on the same background, so the chooser and the rule check must agree, and a
 * deliberately bad palette shows that the check does report faults.
 */
#include <gtest/gtest.h>

#include "tools/lib/BlockPalette.hpp"
#include "tools/lib/ColourVision.hpp"

namespace tessera::tools {
namespace {

// Pairs and differences from Sharma, Wu and Dalal's CIEDE2000 test data.
TEST(ColourVision, DeltaE2000MatchesPublishedPairs) {
    struct Case {
        Lab x, y;
        double difference;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const Case& c : cases) {
        // The expected values carry four decimals, hence the tolerance of 1e-4. Each pair is
        // measured both ways round because the difference must not depend on the order.
        EXPECT_NEAR(DeltaE2000(c.x, c.y), c.difference, 1e-4);
        EXPECT_NEAR(DeltaE2000(c.y, c.x), c.difference, 1e-4);
    }
}

TEST(ColourVision, RedAndGreenMergeForRedGreenBlindness) {
    Color red{220, 50, 50};
    Color green{50, 160, 50};
    EXPECT_GT(SeenDifference(red, green, Vision::Normal), 50);
    EXPECT_LT(SeenDifference(red, green, Vision::Deuteranopia), 10);
    // Blue against yellow stays clear for everyone.
    for (Vision v : kVisions) {
        EXPECT_GT(SeenDifference(Color{30, 60, 200}, Color{250, 220, 40}, v), 40) << VisionName(v);
    }
}

const Color kWorldBackgrounds[] = {{234, 251, 252}, {235, 68, 68},   {246, 160, 25},
                                   {59, 202, 194},  {234, 233, 139}, {26, 138, 168}};

TEST(BlockPalette, ChoosesColoursThatMeetTheRuleOnEveryWorld) {
    for (Color background : kWorldBackgrounds) {
        for (int count = 1; count <= 10; ++count) {
            std::vector<Color> colours = ChooseBlockColours(count, background, 7 * count);
            // A wrong count ends the test here. The message further down may call problems.front()
            // because gtest builds it only on failure, when the list has an entry.
            ASSERT_EQ(static_cast<int>(colours.size()), count);
            std::vector<std::string> problems = ColourProblems(colours, background);
            EXPECT_TRUE(problems.empty())
                << count << " blocks on (" << background.r << ", " << background.g << ", "
                << background.b << "): " << problems.front();
            EXPECT_EQ(ChooseBlockColours(count, background, 7 * count), colours);
        }
    }
}

TEST(BlockPalette, NamesEachBrokenRule) {
    Color background{234, 251, 252};
    // Block 2 is within two steps per channel of the background, while blocks 0 and 1 are the red
    // and green that merge under deuteranopia.
    std::vector<std::string> problems =
        ColourProblems({Color{220, 50, 50}, Color{50, 160, 50}, Color{236, 250, 250}}, background);
    auto mentions = [&problems](const std::string& text) {
        for (const std::string& p : problems) {
            if (p.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(mentions("blocks 0 and 1 differ by")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(mentions("with deuteranopia"));
    EXPECT_TRUE(mentions("block 2 and the background differ by"));
    EXPECT_FALSE(mentions("block 0 and the background"));
    EXPECT_TRUE(ColourProblems({}, background).empty());
}

}  // namespace
}  // namespace tessera::tools
