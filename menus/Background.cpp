/*
 * Keeps a stream of images falling behind the screens. The controller's spawn timer creates one
 * image, sets it up through the image's own user events and then starts the timer again, so
 * spawning goes on as a chain. The image looks up its speed range and depth in the controller by
 * its size, which it works out from its sprite, so the sprite has to be set before those events.
 * From then on the image moves itself in each step and destroys itself below the view. The look is
 * a setting of the controller that images copy when they spawn and again on kRecolour.
 */
#include "menus/Background.hpp"

#include <algorithm>

#include "core/Screens.hpp"
#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

// A sprite without info counts as 0 wide, which only widens the spawn range computed from it.
int SpriteWidth(const Runtime& rt, SpriteId sprite) {
    const SpriteInfo* info = rt.assets().sprite(sprite);
    return info != nullptr ? info->width : 0;
}

// The number of colours: the frames of the smallest image's sprite.
int ColourCount(const Game& game) {
    // The result is at least 1, because BackgroundImage::onCreate picks a frame from 0 to this
    // count less 1, and a count of 0 would turn that range around.
    const SpriteInfo* info = game.rt.assets().sprite(game.art.backgroundImages[0]);
    return info != nullptr ? std::max(info->frameCount, 1) : 1;
}

}  // namespace

// --- the controller -----------------------------------------------------------------------------

void BackgroundAnimationsController::onCreate() {
    persistent = true;
    BackgroundImagesSizesNumber = 3;
    BackgroundImagesColorsNumber = ColourCount(game());
    BackgroundImageMinXPos = 10;
    // Measured with the size 2 sprite, and used for images of the other sizes too. A view 480 wide
    // and a sprite 100 wide give 480 - 100 - 10 = 370, so x runs from 10 to 370. The view is
    // measured only here, at creation.
    BackgroundImageMaxXPos =
        rt().view(0).width() - SpriteWidth(rt(), art().backgroundImages[2]) - 10;
    ImageSpawnFrequencyMin = 0.5;
    ImageSpawnFrequencyMax = 0.75;
    ImageSpawnDelayMainMenu = 1;
    ImageFallSpeedMin_Size0 = 0.2;
    ImageFallSpeedMax_Size0 = 0.4;
    ImageFallSpeedMin_Size1 = 0.7;
    ImageFallSpeedMax_Size1 = 0.8;
    // The larger value is named the minimum: size 2 falls at 1.0 to 1.1.
    ImageFallSpeedMin_Size2 = 1.1;
    ImageFallSpeedMax_Size2 = 1;
    ImageDepth_Size0 = 102;
    ImageDepth_Size1 = 101;
    ImageDepth_Size2 = 100;
    spawnColorfulImages = 1;
}

// Starts the chain of spawns on the new screen. Outside the main menu the first delay uses its own
// literal range, so changing the ImageSpawnFrequency fields affects only the spawns after it.
void BackgroundAnimationsController::onScreenStart() {
    if (rt().screenName() == kMainMenuScreen) {
        setTimerSeconds(kSpawn, ImageSpawnDelayMainMenu);
    } else {
        setTimerSeconds(kSpawn, rt().random().real(0.5, 0.75));
    }
}

void BackgroundAnimationsController::onTimer(int n) {
    if (n == kSpawn) {
        spawn();
    }
}

void BackgroundAnimationsController::spawn() {
    Runtime& r = rt();
    // The position is picked before the size is known, which is why one range has to serve all
    // sizes.
    double x = r.random().real(BackgroundImageMinXPos, BackgroundImageMaxXPos);
    BackgroundImage& image = r.create<BackgroundImage>(x, 0);
    auto size = static_cast<std::size_t>(r.random().whole(0, BackgroundImagesSizesNumber - 1));
    // The cap keeps the index at 2 or below even if BackgroundImagesSizesNumber is set above 3.
    image.sprite = art().backgroundImages[std::min<std::size_t>(size, 2)];
    image.isColorful = spawnColorfulImages;
    // These events need the sprite set above: the first uses its height, and the other two use
    // size(), which would give 0 for a sprite that is not one of the three.
    image.userEvent(BackgroundImage::kPlaceAbove);
    image.userEvent(BackgroundImage::kPickFallSpeed);
    image.userEvent(BackgroundImage::kPickDepth);
    // A spawn arranges the next one. Without this line the stream would stop after one image until
    // another screen starts.
    setTimerSeconds(kSpawn, r.random().real(ImageSpawnFrequencyMin, ImageSpawnFrequencyMax));
}

void BackgroundAnimationsController::onUserEvent(int n) {
    if (n != kRecolour) {
        return;
    }
    // Images hold their own copy of the look, so those already falling have to be updated here;
    // later ones take the setting in spawn().
    for (BackgroundImage* image : rt().all<BackgroundImage>()) {
        image->isColorful = spawnColorfulImages;
    }
}

// The two ends come back as stored and need not be in rising order: size 2 gives a = 1.1 and b =
// 1. A size other than 1 or 2 gets the values of size 0.
void BackgroundAnimationsController::fallSpeedRange(int size, double& a, double& b) const {
    switch (size) {
        case 1:
            a = ImageFallSpeedMin_Size1;
            b = ImageFallSpeedMax_Size1;
            break;
        case 2:
            a = ImageFallSpeedMin_Size2;
            b = ImageFallSpeedMax_Size2;
            break;
        default:
            a = ImageFallSpeedMin_Size0;
            b = ImageFallSpeedMax_Size0;
            break;
    }
}

double BackgroundAnimationsController::depthOf(int size) const {
    switch (size) {
        case 1:
            return ImageDepth_Size1;
        case 2:
            return ImageDepth_Size2;
        default:
            return ImageDepth_Size0;
    }
}

void BackgroundAnimationsController::describe(FieldWriter& w) const {
    w.field("BackgroundImagesSizesNumber", BackgroundImagesSizesNumber);
    w.field("BackgroundImagesColorsNumber", BackgroundImagesColorsNumber);
    w.field("BackgroundImageMinXPos", BackgroundImageMinXPos);
    w.field("BackgroundImageMaxXPos", BackgroundImageMaxXPos);
    w.field("ImageSpawnFrequencyMin", ImageSpawnFrequencyMin);
    w.field("ImageSpawnFrequencyMax", ImageSpawnFrequencyMax);
    w.field("ImageSpawnDelayMainMenu", ImageSpawnDelayMainMenu);
    w.field("ImageFallSpeedMin_Size0", ImageFallSpeedMin_Size0);
    w.field("ImageFallSpeedMax_Size0", ImageFallSpeedMax_Size0);
    w.field("ImageFallSpeedMin_Size1", ImageFallSpeedMin_Size1);
    w.field("ImageFallSpeedMax_Size1", ImageFallSpeedMax_Size1);
    w.field("ImageFallSpeedMin_Size2", ImageFallSpeedMin_Size2);
    w.field("ImageFallSpeedMax_Size2", ImageFallSpeedMax_Size2);
    w.field("ImageDepth_Size0", ImageDepth_Size0);
    w.field("ImageDepth_Size1", ImageDepth_Size1);
    w.field("ImageDepth_Size2", ImageDepth_Size2);
    w.field("spawnColorfulImages", spawnColorfulImages);
}

// --- a falling image ----------------------------------------------------------------------------

void BackgroundImage::onCreate() {
    persistent = true;
    GrayColor = kBlack;
    GrayColorAlpha = 0.03;
    fallSpeed = 0;
    isColorful = 1;
    frameSpeed = 0;
    // The frame is the image's colour, picked once; the frame speed of 0 keeps it from changing
    // while the image falls.
    frameIndex = static_cast<double>(rt().random().whole(0, ColourCount(game()) - 1));
}

int BackgroundImage::size() const {
    for (int i = 0; i < 3; ++i) {
        if (sprite == art().backgroundImages[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return 0;
}

void BackgroundImage::onUserEvent(int n) {
    // Stands in when no controller exists. Its member initialisers hold the same speeds and depths
    // that the controller's onCreate sets, so an image can still be set up.
    const BackgroundAnimationsController fallback;
    const BackgroundAnimationsController* ctl = rt().first<BackgroundAnimationsController>();
    const BackgroundAnimationsController& c = ctl != nullptr ? *ctl : fallback;
    switch (n) {
        case kPlaceAbove: {
            const SpriteInfo* info = spriteInfo();
            // Puts the bottom edge at the top of the view: a sprite 64 high starts at y = -64 and
            // slides in. Without sprite info it starts at 0.
            y = -(info != nullptr ? info->height : 0);
            break;
        }
        case kPickFallSpeed: {
            double a = 0;
            double b = 0;
            c.fallSpeedRange(size(), a, b);
            fallSpeed = rt().random().real(a, b);
            break;
        }
        case kPickDepth:
            depth = c.depthOf(size());
            break;
        case kFallenOut:
            destroy();
            break;
        default:
            break;
    }
}

void BackgroundImage::onStep() {
    y += fallSpeed;
    // y is the top edge, so the image is wholly out of sight by now. At 0.2 pixels a frame, a 64
    // high image needs about (854 + 64) / 0.2 = 4590 frames to cross a view 854 high.
    if (y > rt().view(0).height()) {
        userEvent(kFallenOut);
    }
}

void BackgroundImage::onDraw(DrawContext& dc) {
    if (isColorful == 1) {
        dc.drawSprite(sprite, currentFrame(), x, y);
        return;
    }
    // The grey look is a faint rectangle of the sprite's size, so it needs the sprite's measures
    // and draws nothing without them.
    const SpriteInfo* info = spriteInfo();
    if (info == nullptr) {
        return;
    }
    dc.setColor(GrayColor);
    dc.setAlpha(GrayColorAlpha);
    dc.fillRect(x, y, x + info->width, y + info->height);
    // The drawing state outlives this call, so it is put back; otherwise whatever is drawn next
    // could come out nearly transparent.
    dc.setAlpha(1);
    dc.setColor(kWhite);
}

void BackgroundImage::describe(FieldWriter& w) const {
    w.field("GrayColor", GrayColor);
    w.field("GrayColorAlpha", GrayColorAlpha);
    w.field("fallSpeed", fallSpeed);
    w.field("isColorful", isColorful);
}

}  // namespace tessera
