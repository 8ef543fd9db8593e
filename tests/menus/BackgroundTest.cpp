/*
 * Runs the menus frame by frame and inspects the falling background images: their ranges by size,
 * the frame in which they leave, and their switch between colourful and grey as screens change.
 * One controller spawns the images and holds the flag for new ones, while images already falling
 * carry their own flag and have to be switched as well.
 */
#include <gtest/gtest.h>

#include "menus/Background.hpp"
#include "tests/menus/MenuHarness.hpp"

namespace tessera {
namespace {

using testing::MenuGame;

// Limits for one image size, indexed by size(). The speed ranges do not overlap, and the faster a
// size falls, the smaller its depth.
struct SizeRule {
    double minSpeed;
    double maxSpeed;
    double depth;
};
constexpr SizeRule kSizes[3] = {{0.2, 0.4, 102}, {0.7, 0.8, 101}, {1.0, 1.1, 100}};

TEST(Background, ImagesFallAtTheSpeedAndDepthOfTheirSize) {
    MenuGame m;
    auto& controller = m.one<BackgroundAnimationsController>();
    EXPECT_TRUE(controller.persistent);
    EXPECT_EQ(controller.BackgroundImageMaxXPos, 480 - 64 - 10);
    // The first image comes a second after the main menu opens.
    m.wait(59);
    // At 60 frames a second, 59 frames must show nothing and the 60th exactly one image, which
    // pins the delay to the frame.
    EXPECT_EQ(m.rt().count<BackgroundImage>(), 0);
    m.wait(1);
    ASSERT_EQ(m.rt().count<BackgroundImage>(), 1);
    int seen[3] = {0, 0, 0};
    // 40 rounds of 45 frames cover 30 seconds. An image still falling is counted again in later
    // rounds, so seen holds sightings, not separate images.
    for (int round = 0; round < 40; ++round) {
        m.wait(45);
        for (BackgroundImage* image : m.rt().all<BackgroundImage>()) {
            int size = image->size();
            const SizeRule& rule = kSizes[size];
            ++seen[size];
            EXPECT_GE(image->fallSpeed, rule.minSpeed);
            EXPECT_LE(image->fallSpeed, rule.maxSpeed);
            EXPECT_EQ(image->depth, rule.depth);
            EXPECT_GE(image->x, 10);
            EXPECT_LE(image->x, controller.BackgroundImageMaxXPos);
            EXPECT_GE(image->currentFrame(), 0);
            EXPECT_LT(image->currentFrame(), controller.BackgroundImagesColorsNumber);
            EXPECT_EQ(image->isColorful, 1);
        }
    }
    // The product is positive only if none of the three counts is zero.
    EXPECT_GT(seen[0] * seen[1] * seen[2], 0) << "every size turns up";
}

TEST(Background, AnImageLeavesOnceItsTopPassesTheBottom) {
    MenuGame m;
    // Starting 2 above the bottom at speed 1, the image is level with the bottom after two frames
    // and past it after the third.
    auto& image = m.rt().create<BackgroundImage>(100, m.rt().view(0).height() - 2);
    image.sprite = m.t.game.art.backgroundImages[1];
    image.fallSpeed = 1;
    m.wait(2);
    EXPECT_TRUE(image.alive()) << "exactly at the bottom it stays";
    EXPECT_EQ(image.y, m.rt().view(0).height());
    // Taken while the image still exists, so that its removal can be checked by lookup instead of
    // through the reference.
    EntityId id = image.id();
    m.wait(1);
    EXPECT_EQ(m.rt().find(id), nullptr);
}

TEST(Background, FallingImagesTurnGreyAfterTheMainMenuAndBackAgain) {
    MenuGame m;
    m.wait(130);
    std::vector<BackgroundImage*> falling = m.rt().all<BackgroundImage>();
    ASSERT_FALSE(falling.empty());
    // The id and frame number are kept to recognise this same image after each screen change.
    EntityId first = falling[0]->id();
    int colour = falling[0]->currentFrame();
    m.tap(240, 571);
    m.wait(20);
    ASSERT_EQ(m.screen(), "world_selection");
    auto* still = m.rt().get<BackgroundImage>(first);
    ASSERT_NE(still, nullptr) << "images carry on across screens";
    EXPECT_EQ(still->isColorful, 0);
    EXPECT_EQ(m.one<BackgroundAnimationsController>().spawnColorfulImages, 0);
    // The grey look: a faint dark rectangle of the image's size.
    m.wait(1);
    bool grey = false;
    for (const DrawCommand& d : m.rt().drawList().commands) {
        grey = grey || (d.kind == DrawCommand::Kind::Rect && d.x == still->x && d.y == still->y &&
                        d.alpha == 0.03 && d.color == kBlack);
    }
    EXPECT_TRUE(grey);
    // New images are grey too, and only 0.5 to 0.75 s after the screen opened.
    m.wait(60);
    // The 60 frames outlast the longest delay of 45, so old and new images are both covered.
    for (BackgroundImage* image : m.rt().all<BackgroundImage>()) {
        EXPECT_EQ(image->isColorful, 0);
    }
    m.run("back\nwait 20\n");
    ASSERT_EQ(m.screen(), "main_menu");
    EXPECT_EQ(m.rt().count<BackgroundAnimationsController>(), 1);
    still = m.rt().get<BackgroundImage>(first);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->isColorful, 1);
    // The frame number survives the grey spell, so the image returns in the colour it had before.
    EXPECT_EQ(still->currentFrame(), colour);
}

}  // namespace
}  // namespace tessera
