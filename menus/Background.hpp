#pragma once

#include "core/EntityTypes.hpp"
#include "core/GameEntity.hpp"

namespace tessera {

// Spawns the images that fall behind every screen after the loading screen, and switches them
// between their colourful and their grey look. Created on the first visit to the main menu, it
// lives across screens for the rest of the run.
class BackgroundAnimationsController : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BackgroundAnimationsController;
    static constexpr const char* kTypeName = "BackgroundAnimationsController";

    enum UserEvents : int { kRecolour = 0 };
    enum Timers : int { kSpawn = 0 };

    int BackgroundImagesSizesNumber = 3;
    int BackgroundImagesColorsNumber = 1;
    double BackgroundImageMinXPos = 10;
    double BackgroundImageMaxXPos = 10;
    double ImageSpawnFrequencyMin = 0.5;  // seconds
    double ImageSpawnFrequencyMax = 0.75;
    double ImageSpawnDelayMainMenu = 1;
    double ImageFallSpeedMin_Size0 = 0.2;  // pixels per frame
    double ImageFallSpeedMax_Size0 = 0.4;
    double ImageFallSpeedMin_Size1 = 0.7;
    double ImageFallSpeedMax_Size1 = 0.8;
    double ImageFallSpeedMin_Size2 = 1.1;
    double ImageFallSpeedMax_Size2 = 1;
    double ImageDepth_Size0 = 102;
    double ImageDepth_Size1 = 101;
    double ImageDepth_Size2 = 100;
    int spawnColorfulImages = 1;

    // The fall speed range and depth of an image size (0 to 2).
    void fallSpeedRange(int size, double& a, double& b) const;
    double depthOf(int size) const;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    void onScreenStart() override;
    void onTimer(int n) override;
    // 0: every falling image takes `spawnColorfulImages` as its look.
    void onUserEvent(int n) override;

  private:
    void spawn();
};

// One falling image: its size is its sprite, its colour its frame. It falls by itself and goes
// once its top edge passes below the view. Falling images carry on across screens.
class BackgroundImage : public GameEntity {
  public:
    static constexpr int kTypeNumber = type::BackgroundImage;
    static constexpr const char* kTypeName = "BackgroundImage";

    enum UserEvents : int { kPlaceAbove = 0, kPickFallSpeed = 1, kPickDepth = 2, kFallenOut = 3 };

    Color GrayColor = kBlack;
    double GrayColorAlpha = 0.03;
    double fallSpeed = 0;  // pixels per frame
    int isColorful = 1;

    // 0 to 2 by the image's sprite; 0 for any other sprite.
    int size() const;

    void describe(FieldWriter& w) const override;

  protected:
    void onCreate() override;
    // 0: start above the top edge; 1: pick the fall speed; 2: set the depth; 3: remove.
    void onUserEvent(int n) override;
    void onStep() override;
    void onDraw(DrawContext& dc) override;
};

}  // namespace tessera
